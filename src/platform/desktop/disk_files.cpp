/*
 * Reads and writes files through POSIX calls and turns failures into exceptions. Write works in
 * place on the calling thread, while WriteAsync writes a draft on another thread and renames it
 * over the target. Poll collects the outcomes, so a failure reaches its onFailure on the thread
 * that calls Poll.
 */
#include "platform/desktop/disk_files.h"

#include "platform/desktop/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>

namespace pennaro {
namespace {

void WriteThroughDraft(DiskFiles& files, const std::string& draft, const std::string& path, const std::string& bytes)
{
    // A failure at either step removes the draft and then goes on into the future, where Poll
    // finds it.
    try {
        files.Write(draft, bytes);
        files.Move(draft, path);
    } catch (const std::exception&) {
        unlink(draft.c_str());
        throw;
    }
}

} // namespace

struct DiskFiles::BackgroundWrite {
    std::future<void> outcome;
    std::function<void(const std::exception&)> onFailure;

    bool IsFinished() const { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

DiskFiles::DiskFiles(const std::string& folder) : dataFolder(std::filesystem::absolute(folder))
{
    DiskFiles::CreateFolder(dataFolder);
}

// The futures come from std::async, so their destructors block until the writes end. A failure at
// this point goes unreported.
DiskFiles::~DiskFiles() = default;

void DiskFiles::Poll()
{
    // Outcomes are taken in the order the writes began: a finished write waits behind a slower one
    // ahead of it.
    while (!writes.empty() && writes.front().IsFinished()) {
        BackgroundWrite write = std::move(writes.front());
        writes.pop_front();
        try {
            write.outcome.get();
        } catch (const std::exception& failure) {
            write.onFailure(failure);
        }
    }
}

bool DiskFiles::IsBusy() const
{
    return !writes.empty();
}

bool DiskFiles::Exists(const std::string& path) const
{
    return access(path.c_str(), F_OK) == 0;
}

bool DiskFiles::IsFolder(const std::string& path) const
{
    struct stat facts {};
    return stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

std::int64_t DiskFiles::ModifiedTime(const std::string& path) const
{
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0)
        ThrowFileError(errno, path);
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    return std::int64_t{facts.st_mtim.tv_sec} * kNanosecondsPerSecond + facts.st_mtim.tv_nsec;
}

std::string DiskFiles::Read(const std::string& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string DiskFiles::ReadAtMost(const std::string& path, std::size_t bytes)
{
    return OpenFile(path, O_RDONLY).ReadAtMost(bytes);
}

void DiskFiles::Write(const std::string& path, std::string_view bytes)
{
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    file.FlushToDisk();
}

void DiskFiles::WriteAsync(const std::string& path, std::string bytes,
                           std::function<void(const std::exception&)> onFailure)
{
    // The number keeps two writes to one path from sharing a draft: "save.draft1", then
    // "save.draft2". The draft sits beside its target because rename cannot cross file systems.
    const std::string draft = path + ".draft" + std::to_string(++writesStarted);
    // Without launch::async the task might be deferred, and IsFinished would never see it ready.
    writes.push_back({std::async(std::launch::async, WriteThroughDraft, std::ref(*this), draft, path, std::move(bytes)),
                      std::move(onFailure)});
}

void DiskFiles::Move(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        ThrowFileError(errno, from);
    FlushFolder(std::filesystem::path(to).parent_path());
}

void DiskFiles::FlushFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        ThrowFileError(errno, folder);
    const int result = fsync(descriptor);
    // Kept before close, which may overwrite errno.
    const int error = errno;
    close(descriptor);
    if (result != 0)
        ThrowFileError(error, folder);
}

void DiskFiles::Delete(const std::string& path)
{
    // A file that is already missing counts as deleted.
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        ThrowFileError(errno, path);
}

void DiskFiles::CreateFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        ThrowFileError(error.value(), path);
}

} // namespace pennaro
