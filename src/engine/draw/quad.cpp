#include "engine/draw/quad.h"

#include <cmath>
#include <numbers>

namespace pennaro {

Quad::Quad(const Rect& area, const Transform& toPixels) : reach(toPixels.Apply(area))
{
    const Vec2 across = toPixels.xAxis * area.Size().x;
    const Vec2 down = toPixels.yAxis * -area.Size().y;
    size = {across.Length(), down.Length()};

    // A slant that moves no corner visibly is none: half and whole turns leave one through rounding.
    constexpr float kUnseenPixels = 0.05f;
    if (std::abs(across.y) < kUnseenPixels && std::abs(down.x) < kUnseenPixels) {
        mirroredAcross = across.x < 0;
        mirroredDown = down.y < 0;
    } else {
        degrees = std::atan2(across.y, across.x) * 180 / std::numbers::pi_v<float>;
        mirroredDown = across.x * down.y < across.y * down.x;
    }
}

} // namespace pennaro
