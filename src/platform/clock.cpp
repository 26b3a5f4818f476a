/*
 * Reads calendar fields from a DateTime by shifting it to its own offset first.
 */
#include "platform/clock.h"

#include <chrono>

namespace pennaro {
namespace {

using namespace std::chrono;

sys_seconds WallTime(const DateTime& time)
{
    return sys_seconds(seconds(time.unixSeconds + time.utcOffsetSeconds));
}

} // namespace

int DateTime::Year() const
{
    return static_cast<int>(year_month_day(floor<days>(WallTime(*this))).year());
}

int DateTime::DayOfYear() const
{
    // Days since January 1 start at zero, so February 1 gives 31 + 1 = 32.
    return static_cast<int>((floor<days>(WallTime(*this)) - sys_days(year(Year()) / January / 1)).count()) + 1;
}

int DateTime::SecondOfDay() const
{
    return static_cast<int>((WallTime(*this) - floor<days>(WallTime(*this))).count());
}

} // namespace pennaro
