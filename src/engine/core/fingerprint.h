#pragma once

#include <cstdint>
#include <functional>

namespace pennaro {

/// One number that stands for these values in this order, for use as a cache key within one run.
template <class... Values>
std::uint64_t Fingerprint(const Values&... values)
{
    // The standard hash of an integer is the integer itself, so every step is stirred.
    const auto stir = [](std::uint64_t bits) {
        bits = (bits ^ (bits >> 31)) * 0x9E3779B97F4A7C15;
        return (bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15;
    };
    std::uint64_t print = sizeof...(values);
    ((print = stir(stir(print) + std::hash<Values>{}(values))), ...);
    return print;
}

} // namespace pennaro
