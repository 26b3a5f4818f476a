#pragma once

#include <cstdint>

namespace pennaro {

/// Four neighbouring pixels, or a number for each of them, side by side so that the processor works on them at once.
using PixelGroup = std::uint32_t __attribute__((vector_size(16)));
constexpr int kGroupSize = 4;
/// A signed number for each of them, such as a position that may lie outside.
using SignedGroup = std::int32_t __attribute__((vector_size(16)));
/// The same bits, to be worked on every other channel at a time: that leaves each the room that its product needs.
using ChannelPairs = std::uint16_t __attribute__((vector_size(16)));

/// Shares go from 0, all `from`, to 256, all `to`.
inline PixelGroup Mix(PixelGroup from, PixelGroup to, PixelGroup shares)
{
    const auto share = ChannelPairs(shares | shares << 16);
    const ChannelPairs even = (ChannelPairs(from) & 0xFF) * (256 - share) + (ChannelPairs(to) & 0xFF) * share;
    const ChannelPairs odd = (ChannelPairs(from) >> 8) * (256 - share) + (ChannelPairs(to) >> 8) * share;
    return PixelGroup(even >> 8 | (odd & 0xFF00));
}

/// Each channel times the same channel of `factors`, of which 255 changes nothing.
inline PixelGroup Modulate(PixelGroup pixels, PixelGroup factors)
{
    const ChannelPairs even = (ChannelPairs(pixels) & 0xFF) * ((ChannelPairs(factors) & 0xFF) + 1);
    const ChannelPairs odd = (ChannelPairs(pixels) >> 8) * ((ChannelPairs(factors) >> 8) + 1);
    return PixelGroup(even >> 8 | (odd & 0xFF00));
}

/// Lays translucent pixels over opaque ones.
inline PixelGroup Over(PixelGroup above, PixelGroup below)
{
    return Mix(below, above, (above >> 24) + (above >> 31));
}

} // namespace pennaro
