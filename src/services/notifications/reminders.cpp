/*
 * Schedules the reminders that call a player back and keeps each bonus in step with the reminder
 * that promises it. RetentionNotifications first marks the bonuses that have fallen due, then sets
 * new return dates. ResendedNotifications is repeated during play and pushes its reminders ahead
 * each time. Both write through Schedule, which shares the slots of
 * GameData::retentionNotificationObjects with MarkDueBonuses.
 */
#include "services/notifications/reminders.h"

#include "data/device_clock.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "localisation/rows.h"
#include "services/notifications/notification_controller.h"
#include "services/notifications/reminder_times.h"

namespace pennaro::Reminders {
namespace {

using namespace Languagecontroller;
using namespace RetentionNotificationTimes;
using NotificationController::CancelNotifications;
using NotificationController::CreateNewGameNotification;

/// A reminder that promises the bonus in one slot of GameData::retentionNotificationObjects.
struct BonusReminder {
    // Each reminder below has a slot of its own; two with the same slot would overwrite each
    // other's due time.
    std::size_t slot;
    notificationId kind;
    const Row& title;
    const Row& body;
    TimeLimited isTimeLimited = TimeLimited::no;
};

constexpr BonusReminder kFirstRun{0, notificationId::day0, notification_onboarding_15min_title,
                                  notification_onboarding_15min_description, TimeLimited::yes};
constexpr BonusReminder kDay1{1, notificationId::retentionBoarding, notification_onboarding_day1_title,
                              notification_onboarding_day1_description};
constexpr BonusReminder kDay2{2, notificationId::retentionBoarding, notification_onboarding_day2_title,
                              notification_onboarding_day2_description};
constexpr BonusReminder kDay3{3, notificationId::retentionBoarding, notification_onboarding_day3_title,
                              notification_onboarding_day3_description};
constexpr BonusReminder kDay7{4, notificationId::retention, notification_day7ghost_title,
                              notification_day7ghost_description};
constexpr BonusReminder kDay30{5, notificationId::retention, notification_day30ghost_title,
                               notification_day30ghost_description};

// Creates the notification and stores the same moment as the bonus's due time, so that the bonus
// is not marked before its reminder's time. The slot must exist, because at() throws on a bad
// index.
void Schedule(const BonusReminder& reminder, DateTime time)
{
    CreateNewGameNotification(time, reminder.title, reminder.body, reminder.kind, reminder.isTimeLimited);
    GameData::Instance().retentionNotificationObjects.at(reminder.slot).timeToTake = time.unixSeconds;
}

bool MarkDueBonuses(DateTime now)
{
    bool anyDue = false;
    for (RetentionNotificationObject& bonus : GameData::Instance().retentionNotificationObjects) {
        // The exact due second already counts, and a bonus that was taken is not marked again.
        if (now.unixSeconds >= bonus.timeToTake && !bonus.isTookBonus) {
            bonus.isNeedToTake = true;
            anyDue = true;
        }
    }
    return anyDue;
}

} // namespace

bool RetentionNotifications(Session session)
{
    const DateTime now = Utilities::GetDateTimeNow();
    // First, because what follows moves the return dates ahead.
    const bool anyDue = MarkDueBonuses(now);

    if (session == Session::first) {
        // For a first session at 14:00 these fall tomorrow at 10:50, in two days at 10:35 and in
        // three days at 10:15.
        Schedule(kDay1, NextTimeOfDay(now, day1TimeSpan));
        Schedule(kDay2, NextTimeOfDay(now, day2TimeSpan).Plus(kSecondsPerDay));
        Schedule(kDay3, NextTimeOfDay(now, day3TimeSpan).Plus(2 * kSecondsPerDay));
    }
    // Both reminders below share this kind, so the cancel has to precede the pair. The ones for
    // days 1 to 3 have another kind and stay scheduled.
    CancelNotifications(notificationId::retention);
    Schedule(kDay7, now.Plus(7 * kSecondsPerDay));
    Schedule(kDay30, now.Plus(30 * kSecondsPerDay));
    return anyDue;
}

void ResendedNotifications(Session session, float resendSeconds)
{
    // Counted from the next expected call, not from now: with 60 seconds, the first-run reminder
    // lies 16 minutes ahead and is replaced after one minute, so it comes due only once the calls
    // stop.
    const DateTime nextResend = Utilities::GetDateTimeNow().Plus(static_cast<std::int64_t>(resendSeconds));
    if (session == Session::first) {
        CancelNotifications(notificationId::day0);
        Schedule(kFirstRun, nextResend.Plus(day0TimeSpan));
    }
    if (GameData::Instance().isSpinAvailable) {
        CancelNotifications(notificationId::forgotWheel);
        CreateNewGameNotification(nextResend.Plus(FireStoreData::Instance().notificationForgotSpinTimer),
                                  notification_lucky_wheel_reminder_title,
                                  notification_lucky_wheel_reminder_description, notificationId::forgotWheel,
                                  TimeLimited::no);
    }
}

} // namespace pennaro::Reminders
