#pragma once

#include "engine/core/color.h"

#include <SDL_pixels.h>

#include <algorithm>
#include <cmath>

namespace pennaro {

inline SDL_Color ToSdl(Color color)
{
    const auto byte = [](float channel) {
        return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace pennaro
