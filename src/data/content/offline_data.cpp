#include "data/content/offline_data.h"

#include "data/content/content_documents.h"
#include "data/content/document_values.h"
#include "data/content/loader_hooks.h"
#include "data/content_queries.h"
#include "data/game_data.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/process_host.h"

namespace pennaro::OfflineData {
namespace {

using namespace ContentDocuments;
using DocumentValues::MapAt;

void ApplyCopy(const Json& copy, std::string_view databaseName)
{
    const Json& collection = MapAt(copy, kContentCollection);
    const Json& settings = MapAt(collection, kSettingsDocument);
    const LevelDocument levels = ReadLevelDocument(MapAt(collection, databaseName));
    // The copy's own version: the stored settings may be the cloud's, and speak of levels that never arrived.
    const DbInfo info = ReadDbInfo(settings, databaseName);

    ApplyGeneralData(settings);
    if (LevelsDataBase* record = Utilities::GetCurrentDataBase(); !record) {
        FillLevels(AddDatabaseRecord(), levels, info);
    } else if (record->version < info.version) {
        MergeLevels(*record, levels, info);
        Log::Info("The content is loaded from the offline copy");
    }
}

void ApplyCopyOrKeepStored(std::string_view text, std::string_view databaseName)
{
    try {
        ApplyCopy(ParseDocument(text), databaseName);
    } catch (const DocumentError& error) {
        Log::Error("The offline copy is refused: {}", error.what());
        // There is no further source, and the menu needs a record. Any later content merges into an empty one.
        if (!Utilities::GetCurrentDataBase())
            AddDatabaseRecord();
    }
}

Task DownloadDataAsyn(std::string databaseName)
{
    const std::optional<std::string> text = co_await Resources::LoadTextAsync("db");
    ApplyCopyOrKeepStored(text.value_or(""), databaseName);
    LoaderHooks::contentReady.Emit();
}

} // namespace

void OfflineMode(std::string databaseName)
{
    ProcessHost().StartTask(DownloadDataAsyn(std::move(databaseName)));
}

void LoadCurrentDataBase()
{
    OfflineMode(std::string(NameOf(GameData::Instance().currentDataBase)));
}

} // namespace pennaro::OfflineData
