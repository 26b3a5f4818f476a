/*
 * Plays through the dialogs that give coins and hints: the daily calendar, the gift for bonuses
 * and push messages, and the ladder of videos. Each test puts the record into a state, opens the
 * dialog and compares the balances afterwards. A new player starts with 100 coins and 2 hints, and
 * the expected totals build on these. What matters throughout is that a prize is paid exactly
 * once, even if dialogs queue up, close early or the app quits.
 */
#include "data/game_data.h"
#include "engine/scene/node.h"
#include "meta/rewards/video_ladder.h"
#include "services/push/firebase_notification_controller.h"
#include "shell/dialogs/pop_up.h"
#include "shell/dialogs/pop_up_manager.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

class RewardDialogs : public testing::Test {
protected:
    RewardDialogs() { player.Launch(); }

    void OpenLadderAt(int videos)
    {
        // Settles the day first. Otherwise opening the ladder could take the count set below for
        // another day's and put it back to zero.
        ResetLadderOnNewDay();
        Record().watchVideoAmount = videos;
        player.Tap("videoButton");
        player.Wait(0.4s);
    }

    static GameData& Record() { return GameData::Instance(); }

    Player player;
};

TEST_F(RewardDialogs, TheCalendarPaysTodayOnceAndCloses)
{
    // Three days are collected, so today is the fourth and pays 150: 100 + 150 = 250. The second
    // tap below must add nothing.
    Record().dailyRewardDays = 3;
    PopUpManager::Instance->OpenDailyRewardPopUp();
    player.Wait(0.4s);
    EXPECT_TRUE(player.Sees("day3/collectedLabel"));
    EXPECT_TRUE(player.Sees("day4/highlight"));
    EXPECT_EQ(player.Reads("day10/amount"), "500");

    player.TapAt({0, 900});
    player.Wait(1.5s);
    player.TapAt({0, 0});
    player.Wait(1.2s);

    EXPECT_EQ(Record().coins, 250);
    EXPECT_FALSE(player.Sees("dailyReward"));
}

TEST_F(RewardDialogs, ACalendarQueuedBehindTheTenthDayStartsANewCycle)
{
    // The tenth day pays 500 and ends the cycle. The dialog queued behind it must read the record
    // anew when it opens, and so pays the 80 of day one.
    Record().dailyRewardDays = 9;
    PopUpManager::Instance->OpenDailyRewardPopUp();
    PopUpManager::Instance->OpenDailyRewardPopUp();
    player.Tap("collect");
    player.Wait(3s);
    player.Tap("collect");

    EXPECT_EQ(Record().dailyRewardDays, 1);
    EXPECT_EQ(Record().coins, 100 + 500 + 80);
}

TEST_F(RewardDialogs, BonusesAndPushGiftsArePaidTogetherAndOnce)
{
    auto& bonuses = Record().retentionNotificationObjects;
    bonuses[0].isNeedToTake = bonuses[4].isNeedToTake = true;
    *FirebaseNotificationController::hints = 3;
    PopUpManager::Instance->OpenNotificationPopUp();
    // Opened twice on purpose: the second dialog finds nothing left to pay, and none may stay open
    // at the end.
    PopUpManager::Instance->OpenNotificationPopUp();
    player.Wait(0.4s);
    EXPECT_EQ(player.Reads("gift/amount"), "150 + 3");

    player.Tap("collect");
    player.Wait(3s);

    EXPECT_EQ(player.Reads("topBar/coins/amount"), "250");
    EXPECT_EQ(Record().freeHintsAmount, 5);
    EXPECT_TRUE(bonuses[0].isTookBonus);
    EXPECT_FALSE(bonuses[4].isTookBonus);
    EXPECT_EQ(PopUpManager::Instance->OpenCount(), 0);
}

TEST_F(RewardDialogs, APushMessageOpensTheGiftAndAHugeOneSaturates)
{
    player.platform.push.Send({{"type", "coins"}, {"data", "2147483647"}});
    player.WaitFor("gift");
    player.Tap("collect");

    // Adding to the 100 coins already there would overflow an int, so the sum stops at the largest
    // value.
    EXPECT_EQ(Record().coins, 2147483647);
}

TEST(VideoLadder, PositionAfterSoManyVideos)
{
    // A position holds the videos seen in the tier, the tier's length and its number. Tiers take
    // 3, 5, 7 and 9 videos, so 10 is 10 - 3 - 5 = 2 of 7 in the third. After 24 the ladder starts
    // over, which makes 32 the same as 8; a negative count reads as 0.
    const std::pair<int, LadderPosition> cases[] = {{-4, {0, 3, 1}}, {2, {2, 3, 1}},  {3, {0, 5, 2}}, {10, {2, 7, 3}},
                                                    {23, {8, 9, 4}}, {24, {0, 3, 1}}, {32, {0, 7, 3}}};
    for (const auto& [videos, position] : cases)
        EXPECT_EQ(CheckAmounts(videos), position) << videos;
}

TEST_F(RewardDialogs, TheLastVideoOfATierWinsItsPrize)
{
    OpenLadderAt(23);
    EXPECT_EQ(player.Reads("bubble/coinText"), "+200");
    player.Tap("watch");
    player.Wait(4s);

    // 100 at the start, the 200 of the bubble and 25 more. The count then wraps to the first tier,
    // in the dialog and on the menu alike.
    EXPECT_EQ(player.Reads("topBar/coins/amount"), "325");
    EXPECT_EQ(Record().freeHintsAmount, 6);
    EXPECT_EQ(player.Reads("watchVideo/videoText"), "0/3");
    EXPECT_EQ(player.Reads("videoButton/videoText"), "0/3");
}

TEST_F(RewardDialogs, QuittingWhileTheBarMovesKeepsThePrize)
{
    OpenLadderAt(2);
    player.Tap("watch");
    // The count reaches 3 before the bar has finished moving. Prize and count must be stored by
    // then, as the relaunch cuts the animation off.
    player.WaitUntil([] { return Record().watchVideoAmount == 3; });
    player.Relaunch();

    EXPECT_EQ(Record().coins, 175);
    EXPECT_EQ(Record().freeHintsAmount, 3);
}

TEST_F(RewardDialogs, AVideoPaysAfterItsDialogHasGone)
{
    OpenLadderAt(2);
    player.Tap("watch");
    Node& dialog = player.Find("watchVideo");
    dialog.Get<PopUp>()->ClosePopUp();
    // The video is still running here, so its reward must not go through the dialog's node. The
    // reference is dead after this line.
    dialog.Destroy();
    player.Wait(4s);

    EXPECT_EQ(player.Reads("topBar/coins/amount"), "175");
}

TEST_F(RewardDialogs, WithoutAVideoTheLadderReturnsAfterTheNotice)
{
    // Every ad that is loaded now refuses to be shown, which leads to the notice instead of a
    // reward.
    player.platform.ads.unshowable = player.platform.ads.filled;
    OpenLadderAt(1);
    player.Tap("watch");
    player.Wait(1s);
    player.Tap("noAds/tryAgain");
    player.Wait(0.5s);

    EXPECT_EQ(player.Reads("watchVideo/videoText"), "1/3");
}

TEST_F(RewardDialogs, TheLadderRestartsAtLocalMidnightAndItsTimerAtUniversalMidnight)
{
    ResetLadderOnNewDay();
    Record().watchVideoAmount = 4;
    DateTime& now = player.platform.clock.now;
    // Thirty seconds before universal midnight, in a zone one hour ahead, where it is already
    // 00:59:30 of the next day. So the videos are reset while the timer still has 30 s to run.
    now = {now.unixSeconds + kSecondsPerDay - now.SecondOfDay() - 30, kSecondsPerHour};
    PopUpManager::Instance->OpenWatchVideo();
    player.Frame();
    EXPECT_EQ(player.Reads("watchVideo/videoText"), "0/3");
    EXPECT_EQ(player.Reads("watchVideo/timer"), "00:00:30");

    player.Wait(32.1s);
    // Two seconds past universal midnight the timer counts down to the next one: 24 h less 2 s.
    EXPECT_EQ(player.Reads("watchVideo/timer"), "23:59:58");
}

TEST_F(RewardDialogs, TheLadderOnScreenStartsAgainAtLocalMidnight)
{
    DateTime& now = player.platform.clock.now;
    now.utcOffsetSeconds = kSecondsPerHour;
    // The offset is set first, so SecondOfDay is local here and the clock stops 30 s short of
    // local midnight. The dialog must notice the new day while it is open.
    now = now.Plus(kSecondsPerDay - now.SecondOfDay() - 30);
    ResetLadderOnNewDay();
    Record().watchVideoAmount = 4;
    PopUpManager::Instance->OpenWatchVideo();
    player.Wait(0.4s);
    EXPECT_EQ(player.Reads("watchVideo/videoText"), "1/5");

    player.Wait(31s);
    EXPECT_EQ(player.Reads("watchVideo/videoText"), "0/3");
    EXPECT_EQ(Record().watchVideoAmount, 0);
}

} // namespace
} // namespace pennaro
