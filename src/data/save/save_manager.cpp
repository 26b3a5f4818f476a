/*
 * Fills records from JSON files and writes them back, keeping each record in a main folder and
 * again in a second one. A record registers through LoadSave, which picks a file, and LoadFile
 * mends single values from the other copy. SaveData writes the registered records to both places
 * and, when a copy fails, starts a RetrySaves task that calls SaveData again. Records reach the
 * store through Instance, so it has to be set before the first of them is made.
 */
#include "data/save/save_manager.h"

#include "data/deferred.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/save/encryption.h"
#include "data/save/record_file.h"
#include "data/save/save_files.h"
#include "data/save/save_retry.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_stack.h"
#include "platform/file_system.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

// Lands in the file name, before the extension: id "a" gives "a_new.json" beside "a.json".
constexpr std::string_view newPathFolder = "_new";

std::string FilePath(std::string_view folder, std::string_view id, std::string_view suffix = {})
{
    return fmt::format("{}/{}{}.json", folder, id, suffix);
}

std::string GetSaveFilePath(std::string_view id)
{
    return FilePath(SaveManager::SaveFolderPath(), id);
}

std::string GetSaveFilePathNew(std::string_view id)
{
    return FilePath(SaveManager::SaveFolderPath(), id, newPathFolder);
}

std::string GetSaveFilePathExtraAndroid(std::string_view id, std::string_view suffix = {})
{
    return FilePath(SaveManager::SaveFolderPathExtraAndroid(), id, suffix);
}

/// The record's keys that the file leaves out or holds as null.
UnreadableKeys AbsentKeys(const Json& record, const Json& file)
{
    UnreadableKeys absent;
    for (const auto& [key, value] : record.items())
        if (!RecordFile::GetData(file, key))
            absent.push_back(key);
    return absent;
}

// The comma fold runs from left to right, so the records are made in the order of the template
// arguments.
template <ISaveScriptableObject... Records>
void CreateInOrder()
{
    (Records::InitScriptable(), ...);
}

// The match is case-sensitive: "No space left on device" counts as a full disk, "no space" alone
// does not.
bool TellsOfFullDisk(std::string_view message)
{
    return std::ranges::any_of(std::array{"Disk full", "No space", "enough space", "capacity"},
                               [&](const char* sign) { return message.find(sign) != std::string_view::npos; });
}

void ReportIoError(std::string_view id, const std::string& message)
{
    if (TellsOfFullDisk(message)) {
        SaveManager::saveFailed.Emit("Disk full: " + message);
        Log::Warning("Disk full while saving {}: {}", id, message);
    } else {
        SaveManager::saveFailed.Emit("IOException: " + message);
        Log::Error("IO Exception while saving {}: {}", id, message);
    }
}

void ReportOtherFailure(std::string_view id, const std::exception& error)
{
    SaveManager::saveFailed.Emit(error.what());
    Log::Error("An exception occurred while saving {}", id);
    Log::Error("{}", error.what());
}

bool WriteMainFile(std::string_view id, std::string_view text)
{
    try {
        SaveFiles::Replace(GetSaveFilePath(id), GetSaveFilePathNew(id), text);
        return true;
    } catch (const IoError& error) {
        ReportIoError(id, error.what());
    } catch (const std::exception& error) {
        ReportOtherFailure(id, error);
    }
    return false;
}

bool WriteExtraCopy(std::string_view id, std::string_view text)
{
    try {
        SaveFiles::Replace(GetSaveFilePathExtraAndroid(id), GetSaveFilePathExtraAndroid(id, newPathFolder), text);
        return true;
    } catch (const IoError& error) {
        SaveManager::saveFailed.Emit(fmt::format("Extra Android save failed: {}", error.what()));
        Log::Warning("Failed to write extra Android save file for {}: {}", id, error.what());
    } catch (const std::exception& error) {
        ReportOtherFailure(id, error);
    }
    return false;
}

} // namespace

SaveManager::SaveManager(Binding& binding) : Component(binding)
{
    // This early, so that a record which a neighbour reads while it is created or shown is loaded and saved too.
    if (!Instance)
        Instance = this;
}

std::string SaveManager::SaveFolderPath()
{
    return ThePlatform().Files().DataFolder() + "/SaveFiles";
}

std::string SaveManager::SaveFolderPathExtraAndroid()
{
    return ThePlatform().Files().InternalFolder() + "/SaveFiles";
}

void SaveManager::OnFirstShown()
{
    if (Instance.Get() != this) {
        node.Destroy();
        return;
    }
    TheEngine().Scenes().KeepAcrossScenes(node);
    // The records are made before the folders. LoadSave emits filesNotFound only when the save
    // folder exists, so making it first would report a first launch as lost saves.
    CreateInOrder<FireStoreData, GameData>();
    StartTask(Utilities::WaitFrameFunction(InitSaveManager));
}

void SaveManager::InitSaveManager()
{
    for (const std::string& folder : {SaveFolderPath(), SaveFolderPathExtraAndroid()}) {
        try {
            ThePlatform().Files().CreateFolder(folder);
        } catch (const std::exception& error) {
            Log::Error("Could not create {}: {}", folder, error.what());
        }
    }
}

void SaveManager::LoadSave(ISaveable& record)
{
    // Registered before any file is tried, so a record with nothing to load is still written by
    // the next SaveData. Only the pointer is kept, so the record must outlive the saves.
    saveables.push_back(&record);
    const std::string_view id = record.SaveId();
    const std::string main = GetSaveFilePath(id);
    const std::string extra = GetSaveFilePathExtraAndroid(id);
    // The main file missed the saves since: its folder was read-only or full until the player quit.
    if (SaveFiles::IsNewer(extra, main) && LoadFile(extra, main, record)) {
        Log::Warning("The save file {} is older than {}", main, extra);
        // Not before LoadFile has returned, since it reads the main file as the other copy to mend
        // values from.
        SaveFiles::MoveAside(main);
        loadedFromExtraFile.Emit();
        return;
    }
    if (LoadFile(main, extra, record))
        return;
    // A LoadFile that returns false has not touched the record, so the next file can be tried. The
    // last attempt passes the second copy as its own other copy: the texts match, and
    // RecoverFromOtherCopy has nothing to add.
    if (LoadFile(GetSaveFilePathNew(id), extra, record))
        loadedFromNewFile.Emit();
    else if (LoadFile(extra, extra, record))
        loadedFromExtraFile.Emit();
    else if (ThePlatform().Files().Exists(SaveFolderPath()))
        filesNotFound.Emit();
}

bool SaveManager::LoadFile(const std::string& path, const std::string& otherCopy, ISaveable& record) const
{
    if (!ThePlatform().Files().Exists(path))
        return false;
    const std::string stored = SaveFiles::TryRead(path).value_or("");
    const Json file = Decode(stored);
    if (!file.is_object()) {
        Log::Warning("The save file {} is damaged", path);
        SaveFiles::MoveAside(path);
        return false;
    }

    // The record's own keys, taken before the load while it is still small.
    UnreadableKeys missing = AbsentKeys(record.Save(), file);
    const UnreadableKeys unreadable = record.LoadSaveData(file);
    for (const std::string& key : unreadable)
        Log::Warning("The value of \"{}\" in {} is unreadable", key, path);
    for (std::string& key : record.KeysLeftEmpty())
        if (std::ranges::find(missing, key) == missing.end())
            missing.push_back(std::move(key));
    // The recovery has to stand left of the ||. With the operands swapped, an unreadable key would
    // cut the expression short, and nothing would be taken from the other copy.
    if (RecoverFromOtherCopy(otherCopy, unreadable, missing, stored, file, record) || !unreadable.empty())
        SaveFiles::CopyAside(path, stored);
    return true;
}

/// The next save replaces that copy too, and it may hold the only good form of these values. True when it held a
/// value that the file lacks, or the file held damage inside a value.
bool SaveManager::RecoverFromOtherCopy(const std::string& path, const UnreadableKeys& unreadable,
                                       const UnreadableKeys& missing, const std::string& stored, const Json& file,
                                       ISaveable& record) const
{
    const std::optional<std::string> copyText =
        ThePlatform().Files().Exists(path) ? SaveFiles::TryRead(path) : std::nullopt;
    // The same text holds nothing that the file lacks.
    if (copyText == stored)
        return false;
    // A copy that is absent, unread or no object becomes an empty object instead of an early
    // return, so that TakeLostRecords can still report damage inside the file.
    Json copy = copyText ? Decode(*copyText) : Json::object();
    if (!copy.is_object())
        copy = Json::object();
    Json recovered = Json::object();
    for (const std::string& key : unreadable)
        if (copy.contains(key))
            recovered[key] = copy[key];
    bool foundMissing = false;
    for (const std::string& key : missing) {
        const Json* value = RecordFile::GetData(copy, key);
        // Compares with null when the file lacks the key. For a key that the file holds as [], a
        // copy with [1] is taken and a copy with [] is not, so a value that is empty in both
        // raises no warning.
        if (value && *value != file.value(key, Json())) {
            Log::Warning("\"{}\" is missing from the save of {}, and taken from {}", key, record.SaveId(), path);
            recovered[key] = *value;
            foundMissing = true;
        }
    }
    // Only the recovered keys are passed; the rest are absent, and so keep what the first load
    // gave them.
    if (!recovered.empty())
        record.LoadSaveData(recovered);
    return record.TakeLostRecords(file, copy) || foundMissing;
}

Json SaveManager::Decode(const std::string& stored) const
{
    return ParseJson(enableEncryption ? Utilities::DecryptData(stored).value_or("") : stored);
}

void SaveManager::SaveData()
{
    bool isEveryRecordSaved = true;
    isCopyBehind = false;
    for (const ISaveable* record : saveables) {
        // Two copies are a full save, one leaves a copy behind, and none leaves the record unsaved
        // as well.
        const int copies = Save(*record);
        isEveryRecordSaved = isEveryRecordSaved && copies > 0;
        isCopyBehind = isCopyBehind || copies < 2;
    }
    // The new state is !isEveryRecordSaved, so equality means a change. With isUnsaved false and a
    // record that failed, both are false: the flag turns true and the signal goes out. A second
    // failure in a row compares true with false and stays silent.
    if (isUnsaved == isEveryRecordSaved) {
        isUnsaved = !isEveryRecordSaved;
        unsavedChanged.Emit(isUnsaved);
    }
    // RetrySaves itself calls this method, and the check keeps that call from starting a second
    // loop.
    if (isCopyBehind && !retry.IsRunning())
        retry = StartTask(RetrySaves(this));
}

int SaveManager::Save(const ISaveable& record) const
{
    const std::string_view id = record.SaveId();
    std::string text;
    try {
        // Conversion and encryption finish before either file is touched, so a failure here leaves
        // both copies as they were.
        text = Utilities::ConvertToJsonString(record.Save());
        if (enableEncryption)
            text = Utilities::EncryptData(text);
    } catch (const std::exception& error) {
        ReportOtherFailure(id, error);
        return 0;
    }
    // Each on its own, so that the copy is still written when the main file cannot be.
    const bool isMainSaved = WriteMainFile(id, text);
    const bool isCopySaved = WriteExtraCopy(id, text);
    return int{isMainSaved} + int{isCopySaved};
}

} // namespace pennaro
