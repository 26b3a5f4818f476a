/*
 * Turns seconds into countdown text and finds the next UTC day boundary.
 */
#include "shell/clock/countdown_text.h"

#include "platform/clock.h"

#include <fmt/core.h>

#include <algorithm>

namespace pennaro {

std::string MinutesAndSeconds(std::int64_t seconds)
{
    // Clamped first, since % keeps a negative sign. For example, 3725 leaves 125 and reads
    // "02:05".
    const std::int64_t withinHour = std::max<std::int64_t>(seconds, 0) % kSecondsPerHour;
    return fmt::format("{:02}:{:02}", withinHour / kSecondsPerMinute, withinHour % kSecondsPerMinute);
}

std::string HoursMinutesAndSeconds(std::int64_t seconds)
{
    const std::int64_t withinDay = std::max<std::int64_t>(seconds, 0) % kSecondsPerDay;
    return fmt::format("{:02}:{}", withinDay / kSecondsPerHour, MinutesAndSeconds(withinDay));
}

std::int64_t NextUtcMidnight(std::int64_t unixSeconds)
{
    // Exactly at midnight this gives the following one, a full day ahead.
    return unixSeconds + kSecondsPerDay - DateTime{unixSeconds, 0}.SecondOfDay();
}

} // namespace pennaro
