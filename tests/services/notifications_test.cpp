/*
 * Schedules reminders through the controllers on a fake platform with a settable clock, then reads
 * back the times that are pending for a kind of notification. At() builds local times and
 * TimesOf() returns pending ones in the same form, so the two compare directly. Bonus() reaches
 * the stored retention objects, whose dates the controllers change along with the notifications.
 * The pure time rule is tested first, without the fixture.
 */
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "localisation/rows.h"
#include "services/notifications/notification_controller.h"
#include "services/notifications/reminder_times.h"
#include "services/notifications/reminders.h"
#include "support/fakes/fake_platform.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using namespace NotificationController;
using namespace Reminders;
using testing::ElementsAre;
using testing::IsEmpty;

/// Local time in a zone five and a half hours east, seven seconds past the minute.
DateTime At(int day, int hour, int minute)
{
    // The offset of 5.5 hours is 19,800 seconds. It is subtracted because the first field holds
    // UTC seconds: At(0, 9, 0) is 09:00:07 local and 03:30:07 UTC. The odd 7 seconds show whether
    // a shift keeps the seconds.
    constexpr int kOffset = 19'800;
    return {(20'000 + day) * kSecondsPerDay + hour * kSecondsPerHour + minute * kSecondsPerMinute + 7 - kOffset,
            kOffset};
}

class Notifying : public testing::Test {
protected:
    Notifying() { platform.clock.now = At(0, 9, 0); }

    std::vector<DateTime> TimesOf(std::string_view kind) const
    {
        std::vector<DateTime> times;
        // The fake gives bare UTC seconds; adding the clock's present offset makes them comparable
        // with At().
        for (const std::int64_t time : platform.notifications.TimesOf(kind))
            times.push_back({time, platform.clock.now.utcOffsetSeconds});
        return times;
    }

    static RetentionNotificationObject& Bonus(int slot)
    {
        // The result refers to the stored object itself, so a test can change it; at() throws if
        // the slot does not exist.
        return GameData::Instance().retentionNotificationObjects.at(slot);
    }

    // Must stay above the platform, which takes its path on construction; members are built in the
    // order of declaration.
    TemporaryFolder data;
    FakePlatform platform{data.Path()};
    Stage stage;
};

TEST(ReminderTimes, NightTimesMoveIntoTheAllowedHours)
{
    EXPECT_EQ(WithinAllowedHours(At(0, 3, 40), 8, 23), At(0, 8, 40));
    // A fractional hour adds to the minutes that are kept: 8:30 plus 40 minutes is 9:10.
    EXPECT_EQ(WithinAllowedHours(At(0, 3, 40), 8.5f, 23), At(0, 9, 10));
    EXPECT_EQ(WithinAllowedHours(At(0, 8, 0), 8, 23), At(0, 8, 0));
    // The upper limit is compared by the hour, so all of the hour 23 is still allowed.
    EXPECT_EQ(WithinAllowedHours(At(0, 23, 59), 8, 23), At(0, 23, 59));
    // Past the evening limit the time moves to the morning of the next day, whereas 3:40 above
    // stays on its own day.
    EXPECT_EQ(WithinAllowedHours(At(0, 22, 15), 8, 21), At(1, 8, 15));
}

TEST_F(Notifying, HeartsRefilledAtNightAreAnnouncedInTheMorningInThePlayersLanguage)
{
    GameData::Instance().currentLanguage = static_cast<int>(GameLanguage::arabic);
    UpdateHeartNotification(1, 1, At(1, 2, 15));

    EXPECT_THAT(TimesOf("hearts"), ElementsAre(At(1, 8, 15)));
    const LocalNotification& pending = platform.notifications.pending.at(0).notification;
    EXPECT_EQ(pending.title, Languagecontroller::notification_hearts_refill_title.ar);
    EXPECT_TRUE(pending.reschedule);
}

TEST_F(Notifying, TheOneHeartsNotificationFollowsTheLatestRefill)
{
    // Three refills are stored under their pairs of numbers, yet a single notification is pending,
    // at the latest of 10:00, 12:00 and 11:00.
    UpdateHeartNotification(1, 1, At(0, 10, 0));
    UpdateHeartNotification(1, 2, At(0, 12, 0));
    UpdateHeartNotification(2, 1, At(0, 11, 0));
    EXPECT_THAT(TimesOf("hearts"), ElementsAre(At(0, 12, 0)));

    // Moving the 12:00 entry to 10:30 leaves 11:00 of the pair (2, 1) as the latest.
    DecreaseFromHeartNotification(1, 2, At(0, 10, 30));
    EXPECT_THAT(TimesOf("hearts"), ElementsAre(At(0, 11, 0)));

    // After this step (1, 2) is at 9:30. The unknown pair (7, 7) changes nothing, and without (2,
    // 1) the latest left is 10:00.
    DecreaseFromHeartNotification(1, 2, At(0, 9, 30));
    RemoveFromHeartNotification(7, 7);
    RemoveFromHeartNotification(2, 1);
    EXPECT_THAT(TimesOf("hearts"), ElementsAre(At(0, 10, 0)));

    // Removing an entry that is not the latest leaves the notification where it was; removing the
    // last entry cancels it.
    RemoveFromHeartNotification(1, 2);
    EXPECT_THAT(TimesOf("hearts"), ElementsAre(At(0, 10, 0)));
    RemoveFromHeartNotification(1, 1);
    EXPECT_THAT(TimesOf("hearts"), IsEmpty());
}

TEST_F(Notifying, RefillingAllHeartsLeavesOtherKindsAlone)
{
    // A notification of another kind, there to show that the deletion goes by kind.
    CreateNewGameNotification(At(0, 15, 0), "Wheel", "Ready", notificationId::wheel, TimeLimited::yes);
    UpdateHeartNotification(1, 1, At(0, 10, 0));
    DeleteAllHeartsNotifications();

    EXPECT_THAT(GameData::Instance().heartNotificationObjects, IsEmpty());
    EXPECT_THAT(TimesOf("hearts"), IsEmpty());
    EXPECT_THAT(TimesOf("wheel"), ElementsAre(At(0, 15, 0)));
}

TEST_F(Notifying, OnboardingStartsWithTheNextMorning)
{
    // The expected dates follow from taking the next 10:50, 10:35 and 10:15 after the start and
    // adding 0, 1 and 2 days. Starting at 10:35, today's 10:50 is still ahead, but the next 10:35
    // is tomorrow's, so the second date falls on day 2 and the third on day 3.
    const std::pair<DateTime, std::vector<DateTime>> cases[] = {
        {At(0, 9, 0), {At(0, 10, 50), At(1, 10, 35), At(2, 10, 15)}},
        {At(0, 10, 35), {At(0, 10, 50), At(2, 10, 35), At(3, 10, 15)}},
        {At(0, 11, 0), {At(1, 10, 50), At(2, 10, 35), At(3, 10, 15)}},
    };
    for (const auto& [start, expected] : cases) {
        // Clears what the previous case scheduled, so that the dates compared belong to this start
        // alone.
        CancelNotifications(notificationId::retentionBoarding);
        platform.clock.now = start;
        std::ignore = RetentionNotifications(Session::first);
        EXPECT_EQ(TimesOf("retentionBoarding"), expected);
        // The bonus in slot 3 falls due together with the last of the three notifications.
        EXPECT_EQ(Bonus(3).timeToTake, expected.back().unixSeconds);
    }
}

TEST_F(Notifying, AReturnAfterAWeekFindsItsBonusAndMovesTheDates)
{
    // Nothing is due yet, but this call sets the dates that the return on day 7 is measured
    // against.
    EXPECT_FALSE(RetentionNotifications(Session::later));
    platform.clock.now = At(7, 9, 0);

    EXPECT_TRUE(RetentionNotifications(Session::later));
    EXPECT_TRUE(Bonus(4).isNeedToTake);
    EXPECT_FALSE(Bonus(5).isNeedToTake);
    // The dates are counted anew from the return: 7 + 7 = 14 and 7 + 30 = 37.
    EXPECT_THAT(TimesOf("retention"), ElementsAre(At(14, 9, 0), At(37, 9, 0)));
    EXPECT_THAT(TimesOf("retentionBoarding"), IsEmpty());
}

TEST_F(Notifying, ABonusThatWasTakenIsNotDueAgain)
{
    // A due time of 0 is long past, so the mark of having been taken is what keeps the result
    // false.
    Bonus(0).timeToTake = 0;
    Bonus(0).isTookBonus = true;
    EXPECT_FALSE(RetentionNotifications(Session::later));
}

TEST_F(Notifying, RemindersStayAheadOfAPlayerWhoIsStillHere)
{
    FireStoreData::Instance().notificationForgotSpinTimer = 60;
    // Asks for a reminder 900 seconds ahead. Calls at 9:00, 9:15 and 9:30 replace one another,
    // leaving 9:45 alone.
    ResendedNotifications(Session::first, 900);
    platform.clock.now = At(0, 9, 15);
    ResendedNotifications(Session::first, 900);

    GameData::Instance().isSpinAvailable = false;
    platform.clock.now = At(0, 9, 30);
    ResendedNotifications(Session::later, 900);

    EXPECT_THAT(TimesOf("day0"), ElementsAre(At(0, 9, 45)));
    EXPECT_EQ(Bonus(0).timeToTake, At(0, 9, 45).unixSeconds);
    // Sixty seconds after the last call, as set in the first line of the test.
    EXPECT_THAT(TimesOf("forgotWheel"), ElementsAre(At(0, 9, 31)));
}

TEST_F(Notifying, OnlyTheListOfAnOlderVersionIsDropped)
{
    // The stored version decides: the list survives under 1.31.0 and goes under 1.30.9. The file
    // is written again for each case, so neither depends on the other.
    for (const auto& [version, left] : {std::pair{"1.31.0", "list"}, {"1.30.9", ""}}) {
        data.Write("notifications.bin", "list");
        GameData::Instance().gameVersion = version;
        StartManager();
        EXPECT_EQ(data.Read("notifications.bin"), left) << version;
    }
    EXPECT_EQ(platform.notifications.channel.value().id, "notifications");
}

} // namespace
} // namespace pennaro
