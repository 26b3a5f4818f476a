#pragma once

#include "engine/core/geometry.h"

#include <functional>

namespace pennaro {

/// The point of a shape within the area that is farthest from its edge, to a few units. Unlike the middle of its
/// bounding box, that is never in the hole of a ring.
Vec2 DeepestPoint(const Rect& area, const std::function<bool(Vec2)>& isInShape);

} // namespace pennaro
