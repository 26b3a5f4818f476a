#include "shell/clock/day_change.h"

#include "data/game_consts.h"

#include <chrono>

namespace pennaro {
namespace {

/// Within one year's length, so the day after 31 December is at a distance of 1.
std::int64_t DayDistance(const DayRecord& last, DateTime today)
{
    const std::int64_t yearLength = std::chrono::year(last.year).is_leap() ? 366 : 365;
    return (today.DayOfYear() + yearLength - last.dayOfYear) % yearLength;
}

} // namespace

DayCheck CheckDay(DayRecord last, DateTime today)
{
    if (last.dayOfYear == -1)
        return {{today.DayOfYear(), today.Year(), 0}, true, true};

    const std::int64_t distance = DayDistance(last, today);
    const bool isNewDay = today.DayOfYear() > last.dayOfYear || today.Year() > last.year;
    // A finished cycle starts again only on another day, or its first reward would be paid right after its last.
    const bool isCycleOver = last.dailyRewardDays >= GameConsts::DAILY_REWARD_DAYS && (isNewDay || distance != 0);
    const bool startsAgain = last.dailyRewardDays == -1 || isCycleOver || distance >= 2;
    const int streak = startsAgain ? 0 : last.dailyRewardDays;
    const DayRecord record =
        isNewDay ? DayRecord{today.DayOfYear(), today.Year(), streak} : DayRecord{last.dayOfYear, last.year, streak};
    return {record, distance != 0 || streak == 0, isNewDay};
}

} // namespace pennaro
