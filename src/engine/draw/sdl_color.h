#pragma once

#include "engine/core/color.h"

#include <SDL_pixels.h>

#include <algorithm>

namespace pennaro {

inline SDL_Color ToSdl(Color color)
{
    // Rounds half away from zero as `std::lround` does, without its call: a frame converts many colours. In double
    // precision the half is added to a float exactly, and truncation is the floor of what is not negative.
    const auto byte = [](float channel) {
        return static_cast<Uint8>(static_cast<double>(std::clamp(channel, 0.0f, 1.0f) * 255) + 0.5);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace pennaro
