#pragma once

#include "data/save/saveable.h"
#include "engine/scene/component.h"

namespace pennaro {

/// Keeps each record in a file of its own, with a second copy in another folder. A file is only ever replaced whole,
/// and one that cannot be read is kept aside as "<name>.damaged".
class SaveManager : public Component {
public:
    explicit SaveManager(Binding& binding);

    static inline Handle<SaveManager> Instance;

    static inline Signal<> loadedFromNewFile;
    static inline Signal<> loadedFromExtraFile;
    /// The save folder is there, but holds nothing to load.
    static inline Signal<> filesNotFound;
    /// Carries the reason.
    static inline Signal<std::string> saveFailed;
    /// Whether, since the last save of every record, some record has no copy on the disk at all.
    static inline Signal<bool> unsavedChanged;

    /// Shared with the picture cache.
    static std::string SaveFolderPath();
    static std::string SaveFolderPathExtraAndroid();

    /// Registers the record, and fills it from the first readable of its main file, temporary file and second copy,
    /// or from the second copy when it was written after a main file that holds something else. A single value that
    /// cannot be read, or that is missing, is taken from the other copy.
    void LoadSave(ISaveable& record);
    /// Writes every record before it returns. A failure is reported, and does not stop the next record. While a copy
    /// is left behind, the saves are tried again until they succeed.
    void SaveData();
    /// Some record has no copy of its last save on the disk at all.
    bool IsUnsaved() const { return isUnsaved; }
    /// Some copy on the disk is older than the record's last save.
    bool IsCopyBehind() const { return isCopyBehind; }

    int ExecutionOrder() const override { return -1; }

protected:
    void OnFirstShown() override;
    void OnPause() override { SaveData(); }
    void OnQuit() override { SaveData(); }

private:
    static void InitSaveManager();
    bool LoadFile(const std::string& path, const std::string& otherCopy, ISaveable& record) const;
    bool RecoverFromOtherCopy(const std::string& path, const UnreadableKeys& unreadable, const UnreadableKeys& missing,
                              const std::string& stored, const Json& file, ISaveable& record) const;
    Json Decode(const std::string& stored) const;
    /// How many of its two copies were written.
    int Save(const ISaveable& record) const;

    /// Changing it makes the files already written unreadable.
    bool enableEncryption = Value("enableEncryption", false);
    std::vector<ISaveable*> saveables;
    bool isUnsaved = false;
    bool isCopyBehind = false;
    TaskHandle retry;
};

} // namespace pennaro
