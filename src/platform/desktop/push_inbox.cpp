#include "platform/desktop/push_inbox.h"

#include "engine/core/log.h"
#include "platform/file_system.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace pennaro {
namespace {

constexpr float kSecondsBetweenLooks = 0.5f;

std::set<std::string> MessageFilesIn(const std::string& folder)
{
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".json" && entry.is_regular_file(ignored))
            names.insert(entry.path().filename());
    return names;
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

PushInbox::PushInbox(FileSystem& files, CallQueue& later, std::string token)
    : files(files), later(later), folder(files.DataFolder() + "/inbox"), token(std::move(token))
{
}

void PushInbox::Subscribe(TokenListener onToken, Listener onMessage)
{
    listener = std::move(onMessage);
    later.Post([this, onToken] { onToken("inbox", token); });
    try {
        files.CreateFolder(folder);
    } catch (const std::runtime_error& failure) {
        Log::Warning("There is no inbox: {}", failure.what());
    }
}

void PushInbox::RequestToken(std::function<void(const std::string&)> onDone)
{
    later.Post([this, onDone] { onDone(token); });
}

void PushInbox::Poll(float realSeconds)
{
    secondsToNextLook -= realSeconds;
    if (secondsToNextLook > 0)
        return;
    secondsToNextLook = kSecondsBetweenLooks;
    if (listener)
        TakeMessages();
}

void PushInbox::TakeMessages()
{
    for (const std::string& name : MessageFilesIn(folder)) {
        try {
            if (!stuck.contains(name))
                Take(name);
        } catch (const std::runtime_error& failure) {
            Log::Warning("{} stays in the inbox: {}", name, failure.what());
            stuck.insert(name);
        }
    }
}

void PushInbox::Take(const std::string& name)
{
    const std::string path = folder + "/" + name;
    const std::optional<PushMessage> message = ParseMessage(files.Read(path));
    if (!message && doubtful.insert(name).second)
        return;
    doubtful.erase(name);

    // Removed first: a file that stayed would pay its gift again at every launch.
    files.Delete(path);
    if (message)
        later.Post([this, name, message] { listener(name, *message); });
    else
        Log::Warning("Removed {} from the inbox: it is not a map of strings", name);
}

} // namespace pennaro
