#pragma once

#include <chrono>
#include <ctime>

namespace pennaro {

using Milliseconds = std::chrono::duration<double, std::milli>;

inline Milliseconds TimeOn(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

inline Milliseconds WallTime()
{
    return TimeOn(CLOCK_MONOTONIC);
}

/// Leaves out what other programs took from a busy machine, but also the waits for the disk.
inline Milliseconds ThreadTime()
{
    return TimeOn(CLOCK_THREAD_CPUTIME_ID);
}

} // namespace pennaro
