/*
 * Spends the free spin and tells how long the next one is away. Take stores the due time on both
 * the internet and the device clock, and SecondsUntilNext later picks the pair of readings that
 * belong together.
 */
#include "meta/wheel/free_spin.h"

#include "data/device_clock.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/wallet.h"
#include "localisation/rows.h"
#include "services/analytics/event_names.h"
#include "services/analytics/events_manager.h"
#include "services/notifications/notification_controller.h"
#include "shell/game_helper.h"

namespace pennaro::FreeSpin {
namespace {

bool HasInternetClock()
{
    return GameHelper::instance->internetState == InternetState::yesApi;
}

void CountSpin(GameData& record)
{
    // This test has to come before the increment, after which the total is no longer zero.
    if (record.totalSpins == 0)
        EventsManager::LogEventWithLanguageParameter(EventsManager::EventFirstSpin);
    record.totalSpins = SaturatingSum(record.totalSpins, 1);
    EventsManager::LogEventSpinWheel(record.totalSpins);
}

void ReplaceReminder(DateTime due)
{
    using namespace NotificationController;
    // Old reminders go first, so repeated spins do not pile them up.
    CancelNotifications(notificationId::forgotWheel);
    CancelNotifications(notificationId::wheel);
    CreateNewGameNotification(due, Languagecontroller::notification_lucky_wheel_title,
                              Languagecontroller::notification_lucky_wheel_description, notificationId::wheel,
                              TimeLimited::yes);
}

} // namespace

void Take()
{
    GameData& record = GameData::Instance();
    const int interval = FireStoreData::Instance().spinHoursInterval;
    const DateTime due = Utilities::GetDateTimeNow().Plus(interval);
    // The interval is added as seconds: 3600 means one hour. Zero marks a due time unknown on the
    // internet clock, and SecondsUntilNext checks for it.
    record.spinAvailableUnixTime = HasInternetClock() ? GameHelper::instance->InternetNow() + interval : 0;
    record.spinAvailableLocalTime = due.unixSeconds;
    record.isSpinAvailable = false;
    CountSpin(record);
    ReplaceReminder(due);
}

std::int64_t SecondsUntilNext()
{
    const GameData& record = GameData::Instance();
    // A spin taken without the internet clock is timed by the device even if that clock has since
    // returned. An overdue spin gives a negative result.
    if (HasInternetClock() && record.spinAvailableUnixTime != 0)
        return record.spinAvailableUnixTime - GameHelper::instance->InternetNow();
    return record.spinAvailableLocalTime - Utilities::GetDateTimeNow().unixSeconds;
}

} // namespace pennaro::FreeSpin
