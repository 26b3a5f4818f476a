/*
 * Derives the tier, the place in it and the prize from a single saved number, the day's count of
 * videos. Nothing else about the ladder is stored except the day that the count belongs to.
 */
#include "meta/rewards/video_ladder.h"

#include "data/device_clock.h"
#include "data/game_data.h"
#include "data/wallet.h"
#include "engine/tasks/waits.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace pennaro {
namespace {

int& TodaysVideos()
{
    ResetLadderOnNewDay();
    return GameData::Instance().watchVideoAmount;
}

} // namespace

LadderPosition CheckAmounts(int videos)
{
    constexpr int kWholeLadder = std::accumulate(watchVideoPrizes.begin(), watchVideoPrizes.end(), 0);
    // The tiers add up to 24, so video 24 leads back to 0 of 3. The remainder stays below 24,
    // which also ends the loop inside the array. For 10 videos it takes off 3 and 5 and leaves 2
    // of 7 in tier 3.
    int rest = std::max(videos, 0) % kWholeLadder;
    std::size_t tier = 0;
    while (rest >= watchVideoPrizes[tier])
        rest -= watchVideoPrizes[tier++];
    return {rest, watchVideoPrizes[tier], static_cast<int>(tier) + 1};
}

LadderPosition CurrentLadderPosition()
{
    return CheckAmounts(TodaysVideos());
}

void ResetLadderOnNewDay()
{
    GameData& record = GameData::Instance();
    const int today = Utilities::GetDateTimeNow().DayOfYear();
    if (std::exchange(record.watchVideoLastConnectDay, today) != today)
        record.watchVideoAmount = 0;
}

Task RefreshLadderAtMidnights(Action refresh)
{
    for (;;) {
        co_await Seconds(static_cast<float>(kSecondsPerDay - Utilities::GetDateTimeNow().SecondOfDay()));
        ResetLadderOnNewDay();
        refresh();
    }
}

void CountLadderVideo()
{
    int& videos = TodaysVideos();
    videos = SaturatingSum(videos, 1);
}

LadderPosition CreditLadderVideo()
{
    // Read before the count goes up, since the prize belongs to the tier being finished. At 7
    // videos this is 4 of 5 in tier 2: 25 coins, 100 more and 2 hints.
    const LadderPosition position = CurrentLadderPosition();
    CountLadderVideo();
    AddCoins(kCoinsPerVideo);
    if (position.IsOneVideoFromPrize()) {
        AddCoins(position.PrizeCoins());
        AddFreeHints(position.PrizeHints());
    }
    return position;
}

} // namespace pennaro
