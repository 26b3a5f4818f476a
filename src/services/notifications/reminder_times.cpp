/*
 * Moves a reminder's time forward, into allowed hours or to a set time of day, by arithmetic on
 * seconds.
 */
#include "services/notifications/reminder_times.h"

#include <cmath>

namespace pennaro {

DateTime WithinAllowedHours(DateTime time, float firstHour, float lastHour)
{
    const double hour = std::floor(static_cast<double>(time.SecondOfDay()) / kSecondsPerHour);
    const std::int64_t toFirstHour = std::lround((firstHour - hour) * kSecondsPerHour);
    if (hour < firstHour)
        return time.Plus(toFirstHour);
    // The last hour counts in full: with hours 10 to 21, 21:59 stays, while 23:10 moves by -13 h +
    // 24 h to 10:10 the next day.
    if (hour > lastHour)
        return time.Plus(kSecondsPerDay + toFirstHour);
    return time;
}

DateTime NextTimeOfDay(DateTime now, std::int64_t secondOfDay)
{
    const std::int64_t startOfMinute = now.SecondOfDay() / kSecondsPerMinute * kSecondsPerMinute;
    const std::int64_t ahead = secondOfDay - startOfMinute;
    return now.Plus(ahead > 0 ? ahead : ahead + kSecondsPerDay);
}

} // namespace pennaro
