/*
 * Loads content from the cloud as a chain of callbacks: the settings document first, then the
 * current database's level document if the record is behind. Level text is parsed off the main
 * thread and then applied by FillLevels or MergeLevels. The chain ends in a LoaderHooks signal,
 * contentReady on success or one of the failure hooks, while a database that cannot be used sends
 * Initialize to the offline copy. Feedback from the player is written through the same database
 * pointer.
 */
#include "data/content/fire_store_init.h"

#include "data/content/content_documents.h"
#include "data/content/fire_base.h"
#include "data/content/loader_hooks.h"
#include "data/content/offline_data.h"
#include "data/content_queries.h"
#include "data/game_data.h"
#include "engine/core/log.h"
#include "engine/scene/process_host.h"
#include "engine/tasks/off_main_thread.h"
#include "platform/cloud.h"
#include "platform/crash_reporter.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

namespace pennaro::FireStoreInit {
namespace {

using namespace ContentDocuments;
using ApplyLevels = void (*)(LevelsDataBase&, const LevelDocument&, const DbInfo&);

/// Null until the database has opened.
ProcessState<Cloud*> db;

// Ends the chain for a document. Callers return straight after it, so contentReady does not follow
// a failure.
void Fail(const Signal<>& hook, std::string_view documentId, std::string_view problem)
{
    hook.Emit();
    Log::Error("The document {} was not loaded: {}", documentId, problem);
}

std::string ProblemOf(const CloudResult& result)
{
    return result.status == CloudResult::Status::cancelled ? "the request was cancelled" : result.error;
}

void Read(std::string_view documentId, Cloud::Callback onDone)
{
    (*db)->Read(std::string(kContentCollection), std::string(documentId), WhileAlive(ProcessHost(), std::move(onDone)));
}

// The parameters are taken by value so that they live in the coroutine's frame; references to the
// caller's objects could dangle once it suspends.
Task ApplyLevelDocument(ApplyLevels apply, DbInfo info, std::string text)
{
    // Reading the whole document takes longer than a frame.
    OffTheMainThread<LevelDocument> reading(
        [text = std::move(text)] { return ReadLevelDocument(ParseDocument(text)); });
    try {
        const LevelDocument levels = co_await reading;
        // The record is looked up after the wait instead of being held across it. It must exist by
        // now, which ReadLevelsData sees to before it sends the request.
        apply(*Utilities::GetCurrentDataBase(), levels, info);
    } catch (const DocumentError& error) {
        Fail(LoaderHooks::levelsFailed, info.code, error.what());
        co_return;
    }
    Log::Info("The content is loaded from the cloud");
    LoaderHooks::contentReady.Emit();
}

void OnLevelsRead(ApplyLevels apply, const DbInfo& info, CloudResult result)
{
    if (result.status != CloudResult::Status::completed)
        return Fail(LoaderHooks::levelsFailed, info.code, ProblemOf(result));
    ProcessHost().StartTask(ApplyLevelDocument(apply, info, std::move(result.content)));
}

void ReadLevelsData()
{
    const std::string_view name = NameOf(GameData::Instance().currentDataBase);
    // Has to be noted before the next line, which adds the record and so makes the lookup succeed.
    const bool isNew = !Utilities::GetCurrentDataBase();
    // The new record is added before the request goes out, because ApplyLevelDocument dereferences
    // the current one without a test.
    const int storedVersion = (isNew ? AddDatabaseRecord() : *Utilities::GetCurrentDataBase()).version;
    const std::optional<DbInfo> info = FindDbInfo(name);
    if (!info)
        return Fail(LoaderHooks::levelsFailed, name, "the stored \"dbInfo\" has no entry for it");
    // The cloud's document is not read again for content that is up to date; the copy shows what the levels lost.
    if (!isNew && storedVersion >= info->version) {
        // With version 7 stored and 7 in the settings, only losses are put back; with 8 in the
        // settings, the code goes on to the read below.
        OfflineData::RestoreCurrentDataBase();
        return LoaderHooks::contentReady.Emit();
    }
    try {
        // The function is chosen now, while isNew is known, and bound together with a copy of the
        // entry, since both locals are gone when the answer comes.
        Read(name, std::bind_front(OnLevelsRead, isNew ? FillLevels : MergeLevels, *info));
    } catch (const std::exception& exception) {
        Fail(LoaderHooks::levelsFailed, name, exception.what());
    }
}

void OnSettingsRead(const CloudResult& result)
{
    if (result.status == CloudResult::Status::cancelled)
        return Fail(LoaderHooks::settingsCanceled, kSettingsDocument, ProblemOf(result));
    if (result.status == CloudResult::Status::failed)
        return Fail(LoaderHooks::settingsFaulted, kSettingsDocument, ProblemOf(result));
    // Covers only the settings. Failures in the level step are reported by ReadLevelsData through
    // its own hook.
    try {
        if (ApplyGeneralData(ParseDocument(result.content)))
            Log::Info("The settings from the cloud are applied");
    } catch (const DocumentError& error) {
        return Fail(LoaderHooks::settingsFaulted, kSettingsDocument, error.what());
    }
    // Runs whether or not the settings were newer, because the record can be behind the settings
    // already stored.
    ReadLevelsData();
}

void ReadGeneralData()
{
    Read(kSettingsDocument, OnSettingsRead);
}

bool OpenAndRead()
{
    try {
        // The pointer is set only after OpenDatabase returns, so a failed attempt leaves it null
        // and a later call tries again. A database that is already open is not opened twice.
        if (!*db) {
            ThePlatform().Database().OpenDatabase();
            *db = &ThePlatform().Database();
        }
        // Inside the try block because sending the request may throw as well, and that too has to
        // end in the offline copy.
        ReadGeneralData();
        return true;
    } catch (const std::exception& exception) {
        Log::Error("The cloud database cannot be used: {}", exception.what());
        ThePlatform().Crashes().Report(exception);
        return false;
    }
}

void OnFeedbackWritten(const std::function<void(bool)>& onDone, const CloudResult& result)
{
    const bool written = result.status == CloudResult::Status::completed;
    if (written)
        Log::Info("Document successfully written!");
    else
        Log::Error("Error writing document: {}", ProblemOf(result));
    onDone(written);
}

} // namespace

// True means that the settings request went out, not that content has arrived; the LoaderHooks
// signals tell how it ends. On false, the offline copy has already been asked for.
bool Initialize()
{
    if (FireBase::AreServicesAvailable() && OpenAndRead())
        return true;
    OfflineData::LoadCurrentDataBase();
    return false;
}

void WriteUserData(std::string_view language, std::string_view database, std::string_view text,
                   std::int64_t unixSeconds, std::function<void(bool written)> onDone)
{
    // Each outcome goes through this one callback, so the log line and onDone are the same for a
    // missing database, an exception and an answer from the cloud.
    const Cloud::Callback finish = WhileAlive(ProcessHost(), std::bind_front(OnFeedbackWritten, std::move(onDone)));
    // The pointer is null until OpenAndRead has succeeded in opening the database, so feedback
    // sent earlier is reported as not written and is not queued.
    if (!*db)
        return finish({.status = CloudResult::Status::failed, .error = "there is no database"});
    const Json message{{"Language", language}, {"Database", database}, {"Text", text}};
    try {
        (*db)->Write("WriteToUs", std::to_string(unixSeconds), Utilities::ConvertToJsonString(message), finish);
    } catch (const std::exception& exception) {
        finish({.status = CloudResult::Status::failed, .error = exception.what()});
    }
}

} // namespace pennaro::FireStoreInit
