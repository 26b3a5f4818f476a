#pragma once

#include "platform/clock.h"

namespace pennaro {

/// In seconds: a delay for the first, local times of day for the others.
namespace RetentionNotificationTimes {

inline constexpr std::int64_t day0TimeSpan = 15 * kSecondsPerMinute;
inline constexpr std::int64_t day1TimeSpan = 10 * kSecondsPerHour + 50 * kSecondsPerMinute;
inline constexpr std::int64_t day2TimeSpan = 10 * kSecondsPerHour + 35 * kSecondsPerMinute;
inline constexpr std::int64_t day3TimeSpan = 10 * kSecondsPerHour + 15 * kSecondsPerMinute;

} // namespace RetentionNotificationTimes

/// A time outside the hours is put off to the next first hour, keeping its minutes and seconds.
DateTime WithinAllowedHours(DateTime time, float firstHour, float lastHour);

/// When the clock next comes to that hour and minute, keeping the current second. The current minute has passed.
DateTime NextTimeOfDay(DateTime now, std::int64_t secondOfDay);

} // namespace pennaro
