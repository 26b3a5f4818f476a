#pragma once

#include "platform/desktop/call_queue.h"
#include "platform/push_messages.h"

namespace pennaro {

class FakePush : public PushMessages {
public:
    std::string token = "push-token";

    explicit FakePush(CallQueue& later) : later(later) {}

    void Subscribe(TokenListener onToken, Listener onMessage) override
    {
        listener = std::move(onMessage);
        later.Post([this, onToken] { onToken("studio", token); });
        later.Post([this] { inbox.Run(); });
    }

    void RequestToken(std::function<void(const std::string&)> onDone) override
    {
        later.Post([this, onDone] { onDone(token); });
    }

    /// Arrives in the next frame that has a subscriber.
    void Send(PushMessage message)
    {
        (listener ? later : inbox).Post([this, message] { listener("studio", message); });
    }

private:
    CallQueue& later;
    CallQueue inbox;
    Listener listener;
};

} // namespace pennaro
