#include "data/save/saveable_manager.h"

#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/save/save_manager.h"
#include "engine/core/log.h"

namespace pennaro {

template <class T>
void SingletonScriptableObject<T>::InitScriptable()
{
    Log::Info("{} is ready", Instance().kName);
}

template <class T>
void SingletonScriptableObject<T>::GetInstance(std::string_view name)
{
    Log::Info("create scriptableObject : {}", name);
    // Published before it is loaded: a listener to the load's events may ask for it.
    *instance = std::make_unique<T>();
    (*instance)->OnCreated();
}

template <class T>
void SaveableManager<T>::OnCreated()
{
    if (SaveManager::Instance)
        SaveManager::Instance->LoadSave(*this);
}

template class SingletonScriptableObject<FireStoreData>;
template class SingletonScriptableObject<GameData>;

} // namespace pennaro
