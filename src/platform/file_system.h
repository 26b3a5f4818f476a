#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pennaro {

/// An input/output failure, such as a full disk. A refused access is a plain std::runtime_error.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's files. Every operation but Exists throws on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::string DataFolder() const = 0;
    /// Where the second copy of the saves lives.
    virtual std::string InternalFolder() const = 0;

    /// A file or a folder.
    virtual bool Exists(const std::string& path) const = 0;
    virtual bool IsFolder(const std::string& path) const = 0;
    /// When the file was last written, in nanoseconds since 1970 by the system's clock.
    virtual std::int64_t ModifiedTime(const std::string& path) const = 0;
    virtual std::string Read(const std::string& path) = 0;
    /// The first bytes of the file, no more than this many, however long it claims or turns out to be.
    virtual std::string ReadAtMost(const std::string& path, std::size_t bytes) = 0;
    /// Creates or replaces the file; the bytes are on the disk when it returns.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Nobody waits for it; a failure reaches the callback in a later frame and leaves no half-written file.
    virtual void WriteAsync(const std::string& path, std::string bytes,
                            std::function<void(const std::exception&)> onFailure) = 0;
    /// Replaces the target in one step, which is on the disk when it returns.
    virtual void Move(const std::string& from, const std::string& to) = 0;
    /// Does nothing when there is no such file.
    virtual void Delete(const std::string& path) = 0;
    /// With its missing parents.
    virtual void CreateFolder(const std::string& path) = 0;
};

} // namespace pennaro
