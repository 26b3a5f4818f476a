#pragma once

#include "platform/clock.h"

namespace pennaro {

/// What the player's record remembers of the days; -1 stands for "never yet".
struct DayRecord {
    int dayOfYear = -1;
    int year = -1;
    int dailyRewardDays = -1;

    bool operator==(const DayRecord&) const = default;
};

struct DayCheck {
    DayRecord record;
    bool isRewardDue = false;
    bool isNewDay = false;

    bool operator==(const DayCheck&) const = default;
};

/// Brings the daily-reward streak up to today.
DayCheck CheckDay(DayRecord last, DateTime today);

} // namespace pennaro
