#pragma once

#include "engine/core/process_state.h"
#include "engine/core/signal.h"
#include "platform/push_messages.h"

#include <cstdint>

/// Gifts of coins and hints that arrive as push messages.
namespace pennaro::FirebaseNotificationController {

enum class Connection { offline, online };

/// Received and not yet paid out: the gift dialog pays them and sets them to 0.
inline ProcessState<int> coins;
inline ProcessState<int> hints;
/// When the last gift message was accepted, in Unix seconds.
inline ProcessState<std::int64_t> timeNotification;

/// The gift dialog is wanted, at once or as soon as it can show.
inline Signal<> giftReceived;

/// Once per process.
void InitializeNotification();
/// False for a gift that cannot be paid yet: one gift is accepted every ten seconds, and none in the background. The
/// service is then asked to offer it again once it can be.
bool IsWelcomeNow(const PushMessage& message);
void OnMessageReceived(const std::string& sender, const PushMessage& message);
void OnTokenReceived(const std::string& sender, const std::string& token);

/// Puts the device's push token on the clipboard, in a later frame. Offline, it does nothing.
void GetTokenAsync(Connection connection);

} // namespace pennaro::FirebaseNotificationController
