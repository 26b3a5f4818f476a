#include "platform/desktop/open_file.h"

#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace pennaro {
namespace {

constexpr mode_t kOwnerWritesAllRead = 0644;

/// The result of a system call, which is repeated when a signal interrupts it.
template <class Call>
auto Checked(const std::string& path, Call call)
{
    for (;;) {
        if (const auto result = call(); result >= 0)
            return result;
        if (errno != EINTR)
            ThrowFileError(errno, path);
    }
}

[[noreturn]] void RefuseIrregular(const std::string& path)
{
    throw IoError("not a regular file: " + path);
}

/// A pipe or a device in the place of a file would block the game, or feed it without end.
int OpenRegular(const std::string& path, int flags)
{
    struct stat facts {};
    if (stat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode))
        RefuseIrregular(path);
    // Without blocking, for something put there since.
    const int descriptor =
        Checked(path, [&] { return open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kOwnerWritesAllRead); });
    if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        close(descriptor);
        RefuseIrregular(path);
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

} // namespace

void ThrowFileError(int errorNumber, const std::string& path)
{
    const std::string message = std::generic_category().message(errorNumber) + ": " + path;
    if (errorNumber == EACCES || errorNumber == EPERM)
        throw std::runtime_error(message);
    throw IoError(message);
}

OpenFile::OpenFile(std::string filePath, int flags) : path(std::move(filePath)), descriptor(OpenRegular(path, flags)) {}

OpenFile::~OpenFile()
{
    close(descriptor);
}

std::string OpenFile::ReadAll()
{
    std::string bytes;
    std::array<char, 65536> chunk;
    while (const ssize_t count = Checked(path, [&] { return read(descriptor, chunk.data(), chunk.size()); }))
        bytes.append(chunk.data(), count);
    return bytes;
}

std::string OpenFile::ReadAtMost(std::size_t bytes)
{
    std::string start(bytes, '\0');
    std::size_t filled = 0;
    while (filled < bytes) {
        const ssize_t count = Checked(path, [&] { return read(descriptor, start.data() + filled, bytes - filled); });
        if (count == 0)
            break;
        filled += count;
    }
    start.resize(filled);
    return start;
}

void OpenFile::WriteAll(std::string_view bytes)
{
    while (!bytes.empty())
        bytes.remove_prefix(Checked(path, [&] { return write(descriptor, bytes.data(), bytes.size()); }));
}

void OpenFile::FlushToDisk()
{
    Checked(path, [&] { return fdatasync(descriptor); });
}

bool OpenFile::TryLock()
{
    // A file system that knows no locks must not keep the player out.
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace pennaro
