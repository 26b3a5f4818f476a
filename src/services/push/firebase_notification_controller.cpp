#include "services/push/firebase_notification_controller.h"

#include "data/device_clock.h"
#include "data/wallet.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/tasks/scheduler.h"
#include "platform/device.h"
#include "platform/platform.h"

#include <algorithm>

namespace pennaro::FirebaseNotificationController {
namespace {

constexpr std::int64_t kSecondsBetweenGifts = 10;

std::string_view FieldOf(const PushMessage& message, const std::string& key)
{
    const auto field = message.find(key);
    return field == message.end() ? std::string_view() : field->second;
}

/// Null for a message that is no gift.
int* CounterFor(std::string_view type)
{
    if (type == "coins")
        return &*coins;
    return type == "hints" ? &*hints : nullptr;
}

bool IsWithinTheLastGiftsWindow()
{
    return Utilities::GetDateTimeNow().unixSeconds < *timeNotification + kSecondsBetweenGifts;
}

/// Game time stands still in the background, so the offer also waits for the game to come back.
Task OfferAgainAfter(float seconds)
{
    co_await Seconds(seconds);
    ThePlatform().Push().OfferAgain();
}

ProcessState<std::vector<TaskHandle>> offersAgain;

void OfferAgainWhenWelcome()
{
    if (std::ranges::any_of(*offersAgain, &TaskHandle::IsRunning))
        return;
    const std::int64_t secondsLeft = *timeNotification + kSecondsBetweenGifts - Utilities::GetDateTimeNow().unixSeconds;
    TheEngine().Tasks().Start(OfferAgainAfter(static_cast<float>(std::max<std::int64_t>(secondsLeft, 0))),
                              *offersAgain);
}

} // namespace

void InitializeNotification()
{
    ThePlatform().Push().Subscribe(OnTokenReceived, OnMessageReceived, IsWelcomeNow);
}

bool IsWelcomeNow(const PushMessage& message)
{
    // Counters filled in the background would be lost by a quit before the dialog could pay them.
    if (!CounterFor(FieldOf(message, "type")) || (!TheEngine().IsInBackground() && !IsWithinTheLastGiftsWindow()))
        return true;
    OfferAgainWhenWelcome();
    return false;
}

void OnMessageReceived(const std::string& sender, const PushMessage& message)
{
    Log::Info("Received a new message from : {}", sender);
    int* counter = CounterFor(FieldOf(message, "type"));
    if (!counter || IsWithinTheLastGiftsWindow())
        return;

    // Checked before the window moves, so that a broken gift does not keep a good one out.
    const std::optional<int> amount = ParseNumber<int>(FieldOf(message, "data"));
    if (!amount || *amount <= 0) {
        Log::Warning("Dropped a gift whose amount is not a positive 32-bit number");
        return;
    }
    *timeNotification = Utilities::GetDateTimeNow().unixSeconds;
    *counter = SaturatingSum(*counter, *amount);
    giftReceived.Emit();
}

void OnTokenReceived(const std::string& sender, const std::string&)
{
    // Whoever has the token can send to this device, so it stays out of the log.
    Log::Info("Received a push token from : {}", sender);
}

void GetTokenAsync(Connection connection)
{
    if (connection == Connection::offline)
        return;
    ThePlatform().Push().RequestToken([](const std::string& token) {
        if (!token.empty())
            ThePlatform().Machine().CopyToClipboard(token);
    });
}

} // namespace pennaro::FirebaseNotificationController
