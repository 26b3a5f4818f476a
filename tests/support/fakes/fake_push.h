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

    void OfferAgain() override
    {
        later.Post([this] {
            for (const PushMessage& message : std::exchange(held, {}))
                Offer(message);
        });
    }

    /// Arrives in the next frame that has a subscriber. As in the inbox, one that is not welcome waits with those after
    /// it until the subscriber asks for them again.
    void Send(PushMessage message)
    {
        (listener ? later : inbox).Post([this, message] { Offer(message); });
    }

private:
    void Offer(const PushMessage& message)
    {
        if (held.empty() && welcome(message))
            listener("studio", message);
        else
            held.push_back(message);
    }

    CallQueue& later;
    CallQueue inbox;
    Listener listener;
    Welcome welcome;
    std::vector<PushMessage> held;
};

} // namespace pennaro
