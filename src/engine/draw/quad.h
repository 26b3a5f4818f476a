#pragma once

#include "engine/core/geometry.h"

namespace pennaro {

/// A rectangle as it lands on the screen: in pixels from the top-left corner, mirrored first and then turned.
struct Quad {
    /// `toPixels` leads from the area's coordinates, y up, to the pixels, y down.
    Quad(const Rect& area, const Transform& toPixels);

    /// The smallest upright rectangle around it.
    Rect reach;
    Vec2 size;
    /// Clockwise, about its centre.
    float degrees = 0;
    bool mirroredAcross = false;
    bool mirroredDown = false;

    bool IsTurned() const { return degrees != 0; }
};

} // namespace pennaro
