#pragma once

#include "platform/desktop/call_queue.h"
#include "platform/desktop/folder_watch.h"
#include "platform/desktop/loop_waker.h"
#include "platform/push_messages.h"

#include <filesystem>
#include <map>
#include <set>

namespace pennaro {

class FileSystem;

/// Each *.json file that appears in the data folder's "inbox" is one message, sent by the file's name.
class PushInbox : public PushMessages {
public:
    /// Calls wakeLoop from a thread of its own when the inbox has changed, or a file in it is due for another look.
    PushInbox(FileSystem& files, CallQueue& later, std::string token, std::function<void()> wakeLoop);

    void Subscribe(TokenListener onToken, Listener onMessage, Welcome isWelcome) override;
    void OfferAgain() override;
    void RequestToken(std::function<void(const std::string&)> onDone) override;

    /// Looks into the inbox only when it has changed, when asked to offer again, or when a file is due for another
    /// look.
    void Poll(float realSeconds);

    /// The size and the time of the last change, as a file was at a look.
    struct Sighting {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed;

        bool operator==(const Sighting&) const = default;
    };

private:
    struct Doubt {
        Sighting sighting;
        float firstSeenAt = 0;
    };

    void TakeMessages();
    /// False when the file is a message that is not welcome yet.
    bool Take(const std::string& name, const Sighting& sighting);
    /// A file that is no message yet may still be being written.
    bool IsWorthWaitingFor(const std::string& name, const Sighting& sighting);

    FileSystem& files;
    CallQueue& later;
    std::string folder;
    std::string token;
    Listener listener;
    Welcome welcome;
    FolderWatch watch{folder};
    LoopWaker waker;
    bool isLookDue = false;
    float secondsRunning = 0;
    float nextLookAtDoubts = 0;
    /// Files that were no message at a look. They get another while they change, as they may be half written.
    std::map<std::string, Doubt> doubtful;
    /// Files that cannot be read or removed, and are not tried again.
    std::set<std::string> stuck;
};

} // namespace pennaro
