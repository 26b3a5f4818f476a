#pragma once

#include "engine/core/signal.h"
#include "engine/tasks/task.h"

#include <array>

// The day's rewarded videos climb a repeating ladder of tiers, each with a prize at its end.
namespace pennaro {

/// The videos in each tier.
inline constexpr std::array watchVideoPrizes{3, 5, 7, 9};
inline constexpr int kCoinsPerVideo = 25;

struct LadderPosition {
    /// The videos watched within the tier, and the tier's size.
    int currentAmount = 0;
    int currentAmountPrize = watchVideoPrizes.front();
    /// The tier, from 1.
    int currentIndex = 1;

    bool operator==(const LadderPosition&) const = default;

    int PrizeCoins() const { return 50 * currentIndex; }
    int PrizeHints() const { return currentIndex; }
    bool IsOneVideoFromPrize() const { return currentAmount + 1 == currentAmountPrize; }
};

/// Where so many videos lead.
LadderPosition CheckAmounts(int videos);
/// Where today's videos lead.
LadderPosition CurrentLadderPosition();

/// Starts the count again on a new day of the device's calendar. Every read and raise of the count does this first.
void ResetLadderOnNewDay();
/// Shows the ladder again at every local midnight, for as long as its host is shown.
Task RefreshLadderAtMidnights(Action refresh);
/// Counts a video that paid elsewhere, such as the store's: it climbs the ladder but wins none of its prizes.
void CountLadderVideo();
/// Counts a video and credits its coins together with any prize it wins, so that no save can hold the one without the
/// other. Answers the position that it was watched at.
LadderPosition CreditLadderVideo();

} // namespace pennaro
