#pragma once

#include "data/progress.h"

namespace pennaro {

/// The first unsolved question from an index on, wrapping round from the last to the first.
std::optional<int> NextUnsolved(const LevelProgress& level, int from);

/// Where the latest solve stands on the way to the next coin prize.
struct PrizeProgress {
    /// The prize bar before and after that solve, from 0 to 1.
    float before = 0;
    float after = 0;
    bool isDue = false;

    bool operator==(const PrizeProgress&) const = default;
};

/// An interval of 0 switches the prizes off.
PrizeProgress PrizeProgressAt(int questionSolved, int prizeInterval);

/// The rating dialog opens at the threshold and at every fifteenth solve from there.
bool IsRatingDialogDue(int questionSolved, int threshold);

/// The analytics event for having just so many stars, if there is one.
std::optional<std::string_view> StarMilestone(int stars);

} // namespace pennaro
