/*
 * Puts an operation counter in front of the real disk. Proceed counts and decides: it throws a
 * scripted errno value, returns false once the process is dead, and otherwise lets the call go on.
 * FailAt and DieAt aim that counter, while Break works apart from it and refuses writes and new
 * folders before they are counted.
 */
#include "support/fakes/fake_files.h"

#include "platform/desktop/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace pennaro {
namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

/// Tests need not wait for the disk.
void WriteUnflushed(const std::string& path, std::string_view bytes)
{
    OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(bytes);
}

/// By the clock that the disk takes its times from.
std::int64_t DiskTimeNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return std::int64_t{now.tv_sec} * kNanosecondsPerSecond + now.tv_nsec;
}

} // namespace

void FakeFiles::WriteStamped(const std::string& path, std::string_view bytes)
{
    WriteUnflushed(path, bytes);
    // At least one nanosecond past the last stamp, even if the clock has not ticked: after 1000, a
    // clock still at 1000 gives 1001, and one at 5000 gives 5000.
    lastWritten = std::max(lastWritten + 1, DiskTimeNow());
    // The first entry is the access time, which is left alone; the second is the modification
    // time.
    const timespec times[] = {
        {.tv_sec = 0, .tv_nsec = UTIME_OMIT},
        {.tv_sec = lastWritten / kNanosecondsPerSecond, .tv_nsec = lastWritten % kNanosecondsPerSecond}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void FakeFiles::FailAt(int nth, int errorNumber)
{
    // After 5 operations, FailAt(2) aims at number 7, the second from now. A new call replaces the
    // earlier aim.
    faultyOperation = operations + nth;
    fault = errorNumber;
}

void FakeFiles::DieAt(int nth)
{
    FailAt(nth, kDeath);
}

bool FakeFiles::Proceed(const std::string& path)
{
    // An errno fault strikes once, and later operations succeed again. Death does not throw: from
    // the fatal operation on, the result is false and the callers skip their change.
    if (++operations == faultyOperation && fault != kDeath)
        ThrowFileError(fault, path);
    return fault != kDeath || !HasStruck();
}

void FakeFiles::RefuseIfBroken(const std::string& path) const
{
    if (brokenWith != 0)
        ThrowFileError(brokenWith, path);
}

std::string FakeFiles::Read(const std::string& path)
{
    // The result is ignored, so reading still works after death; a scripted errno value still
    // throws.
    Proceed(path);
    return DiskFiles::Read(path);
}

std::string FakeFiles::ReadAtMost(const std::string& path, std::size_t bytes)
{
    Proceed(path);
    return DiskFiles::ReadAtMost(path, bytes);
}

void FakeFiles::Write(const std::string& path, std::string_view bytes)
{
    RefuseIfBroken(path);
    // Looks one ahead, because Proceed has not counted this write yet. Half the bytes go down
    // first, 2 of 5 for example, and Proceed then throws or returns false, which leaves the file
    // torn.
    if (operations + 1 == faultyOperation)
        WriteStamped(path, bytes.substr(0, bytes.size() / 2));
    if (Proceed(path))
        WriteStamped(path, bytes);
}

void FakeFiles::WriteAsync(const std::string& path, std::string bytes,
                           std::function<void(const std::exception&)> onFailure)
{
    // Checked and counted when the queue runs, so operations made in the meantime come before this
    // one in the count.
    later.Post([path, bytes, onFailure, this] {
        try {
            RefuseIfBroken(path);
            if (Proceed(path))
                WriteStamped(path, bytes);
        } catch (const std::exception& failure) {
            onFailure(failure);
        }
    });
}

void FakeFiles::Move(const std::string& from, const std::string& to)
{
    if (Proceed(from))
        DiskFiles::Move(from, to);
}

/// Counted, but tests need not wait for the disk.
void FakeFiles::FlushFolder(const std::string& folder)
{
    Proceed(folder);
}

void FakeFiles::Delete(const std::string& path)
{
    if (Proceed(path))
        DiskFiles::Delete(path);
}

void FakeFiles::CreateFolder(const std::string& path)
{
    RefuseIfBroken(path);
    if (Proceed(path))
        DiskFiles::CreateFolder(path);
}

} // namespace pennaro
