#pragma once

#include "engine/resources/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pennaro {

/// A card with smoothed round corners, each pixel of the colour that `colourAt(x, y)` gives. As a drawn card's, the
/// arcs leave the outermost column of each side a shade short of opaque in the rows near them, and it is opaque
/// between.
template <class ColourAt>
Picture RoundCard(int width, int height, float radius, ColourAt colourAt)
{
    Picture card{width, height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float nearestX = std::clamp(x + 0.5f, radius, width - radius);
            const float nearestY = std::clamp(y + 0.5f, radius, height - radius);
            const float outside = std::hypot(x + 0.5f - nearestX, y + 0.5f - nearestY) - radius + 0.5f;
            const auto alpha = static_cast<std::uint32_t>(std::lround(std::clamp(1 - outside, 0.0f, 1.0f) * 255));
            card.pixels.push_back(alpha << 24 | (colourAt(x, y) & 0xFFFFFF));
        }
    return card;
}

} // namespace pennaro
