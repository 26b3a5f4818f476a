#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace pennaro {

/// A number for one value: the standard hash, but for a float, whose standard hash reads its bytes one at a time.
template <class Value>
std::uint64_t HashOf(const Value& value)
{
    // Both zeros are equal, as the standard hash has them.
    if constexpr (std::is_same_v<Value, float>)
        return value == 0 ? 0 : std::bit_cast<std::uint32_t>(value);
    else if constexpr (std::is_same_v<Value, double>)
        return value == 0 ? 0 : std::bit_cast<std::uint64_t>(value);
    else
        return std::hash<Value>{}(value);
}

/// One number that stands for these values in this order, for use as a cache key within one run.
template <class... Values>
std::uint64_t Fingerprint(const Values&... values)
{
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
    // The standard hash of an integer is the integer itself. Each value is folded in with one multiplication and a
    // shift, neither of which loses anything of the print so far, and the whole is stirred once at the end: each
    // value waits for the last, and a frame takes hundreds of prints.
    const auto fold = [](std::uint64_t bits) {
        bits *= kOdd;
        return bits ^ (bits >> 32);
    };
    std::uint64_t print = sizeof...(values);
    ((print = fold(print ^ HashOf(values))), ...);
    print = (print ^ (print >> 31)) * kOdd;
    return (print ^ (print >> 29)) * kOdd;
}

} // namespace pennaro
