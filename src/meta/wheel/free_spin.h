#pragma once

#include <cstdint>

// The player's one free spin, and when the next is due.
namespace pennaro::FreeSpin {

/// Spends it, counts it, and sets the time and the reminder of the next one.
void Take();

/// By the internet clock when both the spin and the present are known on it, otherwise by the device's.
std::int64_t SecondsUntilNext();

} // namespace pennaro::FreeSpin
