#include "app/connections.h"

#include "data/save/save_manager.h"
#include "services/analytics/events_manager.h"

namespace pennaro {
namespace {

void ConnectSaveEvents(const Object& owner)
{
    using namespace EventsManager;
    SaveManager::loadedFromNewFile.Connect(owner, [] { LogEventWithOutParameters(EventErrorLoadFromNewFile); });
    SaveManager::loadedFromExtraFile.Connect(owner, [] { LogEventWithOutParameters(EventErrorLoadFromExtraFile); });
    SaveManager::filesNotFound.Connect(owner, [] { LogEventWithOutParameters(EventErrorFilesNotFound); });
    SaveManager::saveFailed.Connect(owner, LogEventErrorWhileSaving);
}

} // namespace

void ConnectFolders(const Object& owner)
{
    ConnectSaveEvents(owner);
}

} // namespace pennaro
