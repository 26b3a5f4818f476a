/*
 * Pictures the daily calendar, the gift, the ladder of videos and the wheel of fortune, setting
 * the record by hand where a state would take days or many videos to reach.
 */
#include "data/game_data.h"
#include "shell/dialogs/pop_up_manager.h"
#include "support/tour.h"

namespace pennaro {
namespace {

TEST_F(Tour, RewardsCalendar)
{
    player.Launch();
    GameData::Instance().dailyRewardDays = 4;
    PopUpManager::Instance->OpenDailyRewardPopUp();
    Look("daily_reward");
    player.Tap("collect");
    Look("daily_reward_collected", 0.4s);
}

TEST_F(Tour, RewardsGift)
{
    player.Launch();
    // The gift must be marked as waiting before the push message arrives.
    GameData::Instance().retentionNotificationObjects[3].isNeedToTake = true;
    player.platform.push.Send({{"type", "hints"}, {"data", "3"}});
    Look("gift", 2s);
}

TEST_F(Tour, RewardsLadder)
{
    player.Launch();
    PopUpManager::Instance->OpenWatchVideo();
    Look("watch_video");
    GameData::Instance().watchVideoAmount = 2;
    player.Tap("watch");
    Look("watch_video_counting", 0.8s);
    Look("watch_video_prize", 0.8s);
}

TEST_F(Tour, RewardsWheel)
{
    player.Launch();
    Look("wheel_badge");
    player.Tap("wheelButton");
    Look("wheel");
    player.Tap("spinButton");
    // One spin, seen three times: about 2, 5.6 and 8.6 seconds after the tap.
    Look("wheel_turning", 2s);
    Look("wheel_won", 3.6s);
    Look("wheel_waiting", 3s);
    player.platform.http.offline = true;
    // The minute away brings the player back to the wheel without a connection.
    player.StayAway(60s);
    Look("wheel_offline");
}

} // namespace
} // namespace pennaro
