#pragma once

#include "platform/desktop/call_queue.h"
#include "platform/push_messages.h"

#include <set>

namespace pennaro {

class FileSystem;

/// Each *.json file that appears in the data folder's "inbox" is one message, sent by the file's name.
class PushInbox : public PushMessages {
public:
    PushInbox(FileSystem& files, CallQueue& later, std::string token);

    void Subscribe(TokenListener onToken, Listener onMessage) override;
    void RequestToken(std::function<void(const std::string&)> onDone) override;

    void Poll(float realSeconds);

private:
    void TakeMessages();
    void Take(const std::string& name);

    FileSystem& files;
    CallQueue& later;
    std::string folder;
    std::string token;
    Listener listener;
    float secondsToNextLook = 0;
    /// Files that were no message at the last look. They get a second one, as they may have been half written.
    std::set<std::string> doubtful;
    /// Files that cannot be read or removed, and are not tried again.
    std::set<std::string> stuck;
};

} // namespace pennaro
