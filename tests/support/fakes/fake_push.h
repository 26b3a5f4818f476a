#pragma once

#include "platform/desktop/call_queue.h"
#include "platform/push_messages.h"

namespace pennaro {

class FakePush : public PushMessages {
public:
    std::string token = "push-token";

    explicit FakePush(CallQueue& later) : later(later) {}

    void Subscribe(TokenListener onToken, Listener onMessage, Welcome isWelcome) override
    {
        listener = std::move(onMessage);
        welcome = std::move(isWelcome);
        later.Post([this, onToken] { onToken("studio", token); });
        later.Post([this] { inbox.Run(); });
    }

    void RequestToken(std::function<void(const std::string&)> onDone) override
    {
        later.Post([this, onDone] { onDone(token); });
    }

    /// Arrives in the next frame that has a subscriber, or as the inbox does, in the first one that welcomes it.
    void Send(PushMessage message)
    {
        (listener ? later : inbox).Post([this, message] { Offer(message); });
    }

private:
    void Offer(const PushMessage& message)
    {
        if (welcome(message))
            listener("studio", message);
        else
            later.Post([this, message] { Offer(message); });
    }

    CallQueue& later;
    CallQueue inbox;
    Listener listener;
    Welcome welcome;
};

} // namespace pennaro
