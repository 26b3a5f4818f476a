#pragma once

#include <cstdint>

namespace pennaro {

inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 3600;
inline constexpr std::int64_t kSecondsPerDay = 86400;

/// A moment, and the offset from UTC at which its date and time of day are read.
struct DateTime {
    std::int64_t unixSeconds = 0;
    int utcOffsetSeconds = 0;

    bool operator==(const DateTime&) const = default;
    DateTime Plus(std::int64_t seconds) const { return {unixSeconds + seconds, utcOffsetSeconds}; }

    int Year() const;
    /// From 1.
    int DayOfYear() const;
    int SecondOfDay() const;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// The device's time, at its own offset.
    virtual DateTime Now() const = 0;
};

} // namespace pennaro
