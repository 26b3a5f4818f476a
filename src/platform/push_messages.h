#pragma once

#include <functional>
#include <map>
#include <string>

namespace pennaro {

using PushMessage = std::map<std::string, std::string>;

/// Messages that the studio sends to this device. Callbacks run in a later frame.
class PushMessages {
public:
    using Listener = std::function<void(const std::string& sender, const PushMessage& message)>;
    using TokenListener = std::function<void(const std::string& sender, const std::string& token)>;
    /// False for a message that the subscriber cannot take yet; a transport that can hold it keeps it, and those after
    /// it, until OfferAgain.
    using Welcome = std::function<bool(const PushMessage& message)>;

    virtual ~PushMessages() = default;

    /// Messages wait until there is a subscriber.
    virtual void Subscribe(TokenListener onToken, Listener onMessage, Welcome isWelcome) = 0;
    /// A message that was not welcome is offered again, in a later frame, when the subscriber asks.
    virtual void OfferAgain() = 0;
    /// The token addresses this device; it is empty when the request failed.
    virtual void RequestToken(std::function<void(const std::string& token)> onDone) = 0;
};

} // namespace pennaro
