#pragma once

#include <string>
#include <string_view>

namespace pennaro {

/// A file descriptor of a regular file that closes itself and is not passed on to other programs. Failures, and
/// anything other than a regular file, throw as FileSystem's do.
class OpenFile {
public:
    /// The flags are those of open(2).
    OpenFile(std::string path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    std::string ReadAll();
    std::string ReadAtMost(std::size_t bytes);
    void WriteAll(std::string_view bytes);
    void FlushToDisk();
    /// False when someone else holds the lock. It ends with this object, or with the process.
    bool TryLock();

private:
    std::string path;
    int descriptor;
};

/// Throws what FileSystem promises for this errno value.
[[noreturn]] void ThrowFileError(int errorNumber, const std::string& path);

} // namespace pennaro
