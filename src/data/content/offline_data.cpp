#include "data/content/offline_data.h"

#include "data/content/content_documents.h"
#include "data/content/document_values.h"
#include "data/content/loader_hooks.h"
#include "data/content_queries.h"
#include "data/game_data.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources/resources.h"
#include "engine/scene/process_host.h"
#include "engine/tasks/off_main_thread.h"

#include <functional>

namespace pennaro::OfflineData {
namespace {

using namespace ContentDocuments;
using DocumentValues::MapAt;

/// What the game takes from the copy for one database.
struct CopyOfDatabase {
    Json settings;
    LevelDocument levels;
    DbInfo info;
};

/// Throws `DocumentError`. It needs nothing of the game, so any thread can read.
CopyOfDatabase ReadCopy(std::string_view text, std::string_view databaseName)
{
    const Json copy = ParseDocument(text);
    const Json& collection = MapAt(copy, kContentCollection);
    const Json& settings = MapAt(collection, kSettingsDocument);
    // The copy's own version: the stored settings may be the cloud's, and speak of levels that never arrived.
    return {settings, ReadLevelDocument(MapAt(collection, databaseName)), ReadDbInfo(settings, databaseName)};
}

using ApplyCopyOf = std::function<void(const CopyOfDatabase&)>;

/// Restores under way.
ProcessState<int> restoring;

/// Only a copy of the record's own version tells what it has lost: an older one may list what was dropped since.
void RestoreLevelsOfCopy(std::string_view firstVersion, const CopyOfDatabase& copy)
{
    if (LevelsDataBase* record = Utilities::GetCurrentDataBase(); record && record->version == copy.info.version)
        RestoreLevels(*record, copy.levels, firstVersion);
}

void ApplyCopy(const CopyOfDatabase& copy)
{
    ApplyGeneralData(copy.settings);
    if (LevelsDataBase* record = Utilities::GetCurrentDataBase(); !record) {
        FillLevels(AddDatabaseRecord(), copy.levels, copy.info);
    } else if (record->version < copy.info.version) {
        MergeLevels(*record, copy.levels, copy.info);
        Log::Info("The content is loaded from the offline copy");
    } else {
        RestoreLevelsOfCopy(GameData::Instance().gameFirstVersion, copy);
    }
}

void SignalContentReady()
{
    LoaderHooks::contentReady.Emit();
}

void EndRestore()
{
    --*restoring;
}

Task DownloadDataAsyn(std::string databaseName, ApplyCopyOf apply, void (*end)())
{
    const std::optional<std::string> text = co_await Resources::LoadTextAsync("db");
    // Reading the whole copy takes longer than a frame.
    OffTheMainThread<CopyOfDatabase> reading(
        [text = text.value_or(""), databaseName] { return ReadCopy(text, databaseName); });
    try {
        apply(co_await reading);
    } catch (const DocumentError& error) {
        Log::Error("The offline copy is refused: {}", error.what());
        // There is no further source, and the menu needs a record. Any later content merges into an empty one.
        if (!Utilities::GetCurrentDataBase())
            AddDatabaseRecord();
    }
    end();
}

} // namespace

void OfflineMode(std::string databaseName)
{
    ProcessHost().StartTask(DownloadDataAsyn(std::move(databaseName), ApplyCopy, SignalContentReady));
}

void LoadCurrentDataBase()
{
    OfflineMode(std::string(NameOf(GameData::Instance().currentDataBase)));
}

void RestoreCurrentDataBase()
{
    const GameData& player = GameData::Instance();
    ++*restoring;
    // Taken now: once the loader hears that the content is ready, it puts the running version in place of "none".
    ApplyCopyOf restore = std::bind_front(RestoreLevelsOfCopy, player.gameFirstVersion);
    ProcessHost().StartTask(
        DownloadDataAsyn(std::string(NameOf(player.currentDataBase)), std::move(restore), EndRestore));
}

bool IsRestoring()
{
    return *restoring > 0;
}

} // namespace pennaro::OfflineData
