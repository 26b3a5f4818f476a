#pragma once

#include "platform/file_system.h"

#include <list>

namespace pennaro {

/// The player's files in a folder on the disk, which is created if need be.
class DiskFiles : public FileSystem {
public:
    explicit DiskFiles(const std::string& dataFolder);
    /// Waits for the writes under way.
    ~DiskFiles() override;

    void Poll();
    bool IsBusy() const;

    std::string DataFolder() const override { return dataFolder; }
    std::string InternalFolder() const override { return dataFolder + "/internal"; }
    bool Exists(const std::string& path) const override;
    bool IsFolder(const std::string& path) const override;
    std::int64_t ModifiedTime(const std::string& path) const override;
    std::string Read(const std::string& path) override;
    std::string ReadAtMost(const std::string& path, std::size_t bytes) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void WriteAsync(const std::string& path, std::string bytes,
                    std::function<void(const std::exception&)> onFailure) override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void CreateFolder(const std::string& path) override;

protected:
    /// Puts the folder's list of names on the disk, so that a rename in it outlasts a power cut.
    virtual void FlushFolder(const std::string& folder);

private:
    struct BackgroundWrite;

    std::string dataFolder;
    std::list<BackgroundWrite> writes;
    int writesStarted = 0;
};

} // namespace pennaro
