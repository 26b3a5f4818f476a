/*
 * Follows one folder through inotify with a single watch, on the folder itself or on the nearest
 * one above it. TakeChanges drains the events, lets Note judge them, and calls Follow when the
 * watch has to be placed again. Note and Follow both set isLookDue, which TakeChanges hands out
 * and clears.
 */
#include "platform/desktop/folder_watch.h"

#include "engine/core/log.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace pennaro {
namespace {

// IN_CLOSE_WRITE in place of IN_CREATE, so that a new file is told of once its writer has closed
// it. Above the folder, a creation is what counts.
constexpr std::uint32_t kOnTheFolder = IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::uint32_t kAboveTheFolder = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
/// The watched folder is gone from the path, or the watch itself is.
constexpr std::uint32_t kLost = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_Q_OVERFLOW;

// "/a/b/" gives "/a/b", "/a" and "/". The closing slash is dropped, as it would add a link for the
// same folder.
std::vector<std::filesystem::path> ChainUp(const std::filesystem::path& folder)
{
    std::error_code ignored;
    std::filesystem::path at = std::filesystem::absolute(folder, ignored).lexically_normal();
    if (!at.has_filename())
        at = at.parent_path();
    std::vector<std::filesystem::path> chain{at};
    while (chain.back().has_relative_path())
        chain.push_back(chain.back().parent_path());
    return chain;
}

} // namespace

FolderWatch::FolderWatch(const std::filesystem::path& folder)
    : chain(ChainUp(folder)), notifier(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (notifier < 0)
        Log::Warning("{} is looked at in every frame, as it cannot be watched: {}", folder.string(),
                     std::strerror(errno));
    else
        Follow();
}

FolderWatch::~FolderWatch()
{
    if (notifier >= 0)
        close(notifier);
}

bool FolderWatch::TakeChanges()
{
    if (notifier < 0)
        return true;
    alignas(inotify_event) char buffer[4096];
    // Making the watch again tells of the old one's end, which is read too, so that it wakes nobody.
    for (bool isFollowDue = true; std::exchange(isFollowDue, false);) {
        for (ssize_t length; (length = read(notifier, buffer, sizeof buffer)) > 0;)
            for (const char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                isFollowDue = !Note(event->wd, event->mask, event->len > 0 ? event->name : "") || isFollowDue;
                at += sizeof(inotify_event) + event->len;
            }
        if (isFollowDue)
            Follow();
    }
    return std::exchange(isLookDue, false);
}

void FolderWatch::Follow()
{
    for (std::size_t tried = chain.size();;) {
        // Fails for a watch that has gone with its folder.
        if (watch >= 0)
            inotify_rm_watch(notifier, watch);
        for (watched = 0; watched < chain.size(); ++watched)
            if ((watch = inotify_add_watch(notifier, chain[watched].c_str(),
                                           watched == 0 ? kOnTheFolder : kAboveTheFolder)) >= 0)
                break;
        // A folder made below the watched one before the watch began would go unnoticed.
        std::error_code ignored;
        // A further round must land lower in the chain than the last; otherwise a folder that
        // exists but cannot be watched would keep this going for ever.
        if (watch < 0 || watched == 0 || watched >= tried ||
            !std::filesystem::is_directory(chain[watched - 1], ignored))
            break;
        tried = watched;
    }
    // Files may have come before the watch did, so a new watch on the folder itself asks for a
    // look.
    isLookDue = isLookDue || (watch >= 0 && watched == 0);
}

bool FolderWatch::Note(int from, std::uint32_t mask, std::string_view name)
{
    // Comes before the test of the watch number, since an overflow event carries -1 there.
    if (mask & IN_Q_OVERFLOW)
        return false;
    // Left over from a watch that has been replaced.
    if (from != watch)
        return true;
    if (mask & kLost)
        return false;
    isLookDue = isLookDue || watched == 0;
    // While the watch is on "/" for the folder "/a/b", a new "a" asks for Follow; other names are
    // passed over.
    return watched == 0 || name != chain[watched - 1].filename().native();
}

} // namespace pennaro
