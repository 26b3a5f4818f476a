#pragma once

#include "data/save/saveable.h"
#include "engine/core/process_state.h"

#include <concepts>

namespace pennaro {

/// Gives a class one instance for the process, made on first use. The class supplies `kName` and `OnCreated`.
template <class T>
class SingletonScriptableObject {
public:
    static T& Instance()
    {
        if (!*instance)
            GetInstance(T::kName);
        return **instance;
    }

    /// Makes the instance now, and logs its name. Never its content, which can hold an API key.
    static void InitScriptable();

private:
    static void GetInstance(std::string_view name);

    static inline ProcessState<std::unique_ptr<T>> instance;
};

/// A one-instance record that is filled from its file when it is made, and saved from then on.
template <class T>
class SaveableManager : public SingletonScriptableObject<T>, public ISaveable {
private:
    friend class SingletonScriptableObject<T>;

    void OnCreated();
};

/// A record that the save store makes at launch.
template <class T>
concept ISaveScriptableObject = std::derived_from<T, ISaveable> && requires
{
    T::InitScriptable();
};

} // namespace pennaro
