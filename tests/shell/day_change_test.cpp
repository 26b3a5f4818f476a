/*
 * Feeds the daily streak rule with a table of last records and dates, and checks the countdown
 * texts at their limits. Both are plain functions of their arguments, so no fixture or clock is
 * needed.
 */
#include "shell/clock/countdown_text.h"
#include "shell/clock/day_change.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pennaro {
namespace {

using namespace std::chrono_literals;

// Noon in UTC with a zero offset, far from either midnight.
DateTime NoonOf(std::chrono::year_month_day day)
{
    return {std::chrono::sys_seconds(std::chrono::sys_days(day) + 12h).time_since_epoch().count(), 0};
}

TEST(DayChange, KeepsBreaksAndRestartsTheStreak)
{
    // A record holds the day of the year, the year and the streak. The two flags that follow in
    // the expected result tell whether there is something to collect and whether the day is new.
    // Day 366 of 2024 runs on into day 1 of 2025, while day 365 of 2024 is 30 December and breaks
    // the streak.
    const struct {
        const char* story;
        DayRecord last;
        std::chrono::year_month_day today;
        DayCheck expected;
    } cases[] = {
        {"the first day ever", {}, 2025y / 1 / 5, {{5, 2025, 0}, true, true}},
        {"a record without a streak", {5, 2025, -1}, 2025y / 1 / 5, {{5, 2025, 0}, true, false}},
        {"the same day, not collected", {5, 2025, 0}, 2025y / 1 / 5, {{5, 2025, 0}, true, false}},
        {"the same day, collected", {5, 2025, 3}, 2025y / 1 / 5, {{5, 2025, 3}, false, false}},
        {"the next day", {5, 2025, 3}, 2025y / 1 / 6, {{6, 2025, 3}, true, true}},
        {"a day missed", {5, 2025, 3}, 2025y / 1 / 7, {{7, 2025, 0}, true, true}},
        {"still the tenth day", {5, 2025, 10}, 2025y / 1 / 5, {{5, 2025, 10}, false, false}},
        {"after the tenth day", {5, 2025, 10}, 2025y / 1 / 6, {{6, 2025, 0}, true, true}},
        {"out of a leap year", {366, 2024, 3}, 2025y / 1 / 1, {{1, 2025, 3}, true, true}},
        {"into a leap year", {365, 2023, 3}, 2024y / 1 / 1, {{1, 2024, 3}, true, true}},
        {"New Year's Eve missed", {365, 2024, 3}, 2025y / 1 / 1, {{1, 2025, 0}, true, true}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CheckDay(each.last, NoonOf(each.today)), each.expected) << each.story;
}

TEST(Countdowns, PadTheirFiguresAndStopAtZero)
{
    EXPECT_EQ(MinutesAndSeconds(272), "04:32");
    EXPECT_EQ(MinutesAndSeconds(-5), "00:00");
    EXPECT_EQ(HoursMinutesAndSeconds(86'399), "23:59:59");
    // Exactly at midnight the answer is the following midnight, a whole day ahead.
    EXPECT_EQ(NextUtcMidnight(86'400), 2 * 86'400);
}

} // namespace
} // namespace pennaro
