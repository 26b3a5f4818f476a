#pragma once

#include "platform/desktop/call_queue.h"
#include "platform/desktop/disk_files.h"

#include <cerrno>

namespace pennaro {

/// Real files, with failures on demand. Each read, Write, Delete and CreateFolder counts as one operation, and Move as
/// two: the rename, then the flush of the folder. Each write is given a later modification time than the one before,
/// which the disk's coarse clock does not promise.
class FakeFiles : public DiskFiles {
public:
    FakeFiles(const std::string& dataFolder, CallQueue& later) : DiskFiles(dataFolder), later(later) {}

    /// The Nth operation from now, counted from 1, throws this errno value; a failing write leaves half its bytes.
    void FailAt(int nth, int errorNumber = ENOSPC);
    /// The process dies in the Nth operation from now: a write is torn, and nothing on the disk changes afterwards.
    void DieAt(int nth);
    /// Until Mend, every write and every new folder fails with this errno value, as on a full or read-only disk.
    void Break(int errorNumber) { brokenWith = errorNumber; }
    void Mend() { brokenWith = 0; }
    /// Whether the failure or the death has come.
    bool HasStruck() const { return faultyOperation != 0 && operations >= faultyOperation; }
    int Operations() const { return operations; }

    std::string Read(const std::string& path) override;
    std::string ReadAtMost(const std::string& path, std::size_t bytes) override;
    void Write(const std::string& path, std::string_view bytes) override;
    /// Writes in the next Poll.
    void WriteAsync(const std::string& path, std::string bytes,
                    std::function<void(const std::exception&)> onFailure) override;
    void Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void CreateFolder(const std::string& path) override;

protected:
    void FlushFolder(const std::string& folder) override;

private:
    static constexpr int kDeath = 0;

    /// Counts an operation and throws if it is to fail; false when the process is dead.
    bool Proceed(const std::string& path);
    void RefuseIfBroken(const std::string& path) const;
    void WriteStamped(const std::string& path, std::string_view bytes);

    CallQueue& later;
    int operations = 0;
    int faultyOperation = 0;
    int fault = kDeath;
    int brokenWith = 0;
    std::int64_t lastWritten = 0;
};

} // namespace pennaro
