#pragma once

#include <cstdint>
#include <string>

namespace pennaro {

/// "mm:ss"; whole hours are not shown, and a time that has passed reads as zero.
std::string MinutesAndSeconds(std::int64_t seconds);
/// "hh:mm:ss"; whole days are not shown.
std::string HoursMinutesAndSeconds(std::int64_t seconds);

std::int64_t NextUtcMidnight(std::int64_t unixSeconds);

} // namespace pennaro
