#include "platform/desktop/push_inbox.h"

#include "engine/core/log.h"
#include "platform/file_system.h"

#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

/// Between the looks at a file that may still be being written.
constexpr float kSecondsBetweenLooks = 0.5f;
/// Far more than a map of a few strings needs; a larger file is not read at all.
constexpr std::uintmax_t kLargestMessage = 64 * 1024;
constexpr float kSecondsToFinishWriting = 10;

std::map<std::string, PushInbox::Sighting> MessageFilesIn(const std::string& folder)
{
    std::map<std::string, PushInbox::Sighting> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        // A link may lead to a device or to a file that never ends.
        if (entry.path().extension() != ".json" || !entry.is_regular_file(ignored) || entry.is_symlink(ignored))
            continue;
        // One that is gone by now, or cannot be looked at, waits for the next look.
        std::error_code sizeError, timeError;
        const PushInbox::Sighting sighting{entry.file_size(sizeError), entry.last_write_time(timeError)};
        if (!sizeError && !timeError)
            files[entry.path().filename()] = sighting;
    }
    return files;
}

std::optional<PushMessage> ParseMessage(const std::string& text)
{
    try {
        return nlohmann::json::parse(text).get<PushMessage>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

PushInbox::PushInbox(FileSystem& files, CallQueue& later, std::string token, std::function<void()> wakeLoop)
    : files(files), later(later), folder(files.DataFolder() + "/inbox"), token(std::move(token)),
      waker(watch.Descriptor(), std::move(wakeLoop))
{
}

void PushInbox::Subscribe(TokenListener onToken, Listener onMessage, Welcome isWelcome)
{
    listener = std::move(onMessage);
    welcome = std::move(isWelcome);
    later.Post([this, onToken] { onToken("inbox", token); });
    try {
        files.CreateFolder(folder);
    } catch (const std::runtime_error& failure) {
        Log::Warning("There is no inbox: {}", failure.what());
    }
}

void PushInbox::OfferAgain()
{
    later.Post([this] { isLookDue = true; });
}

void PushInbox::RequestToken(std::function<void(const std::string&)> onDone)
{
    later.Post([this, onDone] { onDone(token); });
}

void PushInbox::Poll(float realSeconds)
{
    secondsRunning += realSeconds;
    const bool hasChanged = watch.TakeChanges();
    isLookDue = isLookDue || hasChanged || (!doubtful.empty() && secondsRunning >= nextLookAtDoubts);
    if (listener && std::exchange(isLookDue, false))
        TakeMessages();
    if (doubtful.empty())
        waker.Arm();
    else
        waker.Arm(std::chrono::duration_cast<LoopWaker::Clock::duration>(
            std::chrono::duration<float>(nextLookAtDoubts - secondsRunning)));
}

void PushInbox::TakeMessages()
{
    const auto listed = MessageFilesIn(folder);
    std::erase_if(doubtful, [&listed](const auto& doubt) { return !listed.contains(doubt.first); });
    for (const auto& [name, sighting] : listed) {
        try {
            if (!stuck.contains(name) && !Take(name, sighting))
                break;
        } catch (const std::exception& failure) {
            Log::Warning("{} stays in the inbox: {}", name, failure.what());
            stuck.insert(name);
        }
    }
    nextLookAtDoubts = secondsRunning + kSecondsBetweenLooks;
}

bool PushInbox::Take(const std::string& name, const Sighting& sighting)
{
    const std::string path = folder + "/" + name;
    const std::string text =
        sighting.size > kLargestMessage ? std::string() : files.ReadAtMost(path, kLargestMessage + 1);
    if (sighting.size > kLargestMessage || text.size() > kLargestMessage) {
        files.Delete(path);
        Log::Warning("Removed {} from the inbox unread: it is larger than 64 KB", name);
        return true;
    }
    const std::optional<PushMessage> message = ParseMessage(text);
    if (!message && IsWorthWaitingFor(name, sighting))
        return true;
    doubtful.erase(name);
    // Later messages wait behind it, so that they keep the order in which they came.
    if (message && !welcome(*message))
        return false;

    // Removed first: a file that stayed would pay its gift again at every launch.
    files.Delete(path);
    if (message)
        listener(name, *message);
    else
        Log::Warning("Removed {} from the inbox: it is not a map of strings", name);
    return true;
}

bool PushInbox::IsWorthWaitingFor(const std::string& name, const Sighting& sighting)
{
    const auto [doubt, isFirstLook] = doubtful.try_emplace(name, Doubt{sighting, secondsRunning});
    const bool hasChanged = std::exchange(doubt->second.sighting, sighting) != sighting;
    return isFirstLook || (hasChanged && secondsRunning - doubt->second.firstSeenAt < kSecondsToFinishWriting);
}

} // namespace pennaro
