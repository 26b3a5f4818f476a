/*
 * Does the arithmetic of vectors, rectangles and transforms, a transform being an origin and two
 * axes that carry both rotation and scale.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pennaro {

float Vec2::Length() const
{
    // Along an axis `hypot` gives the one length as it is, so it is spared the call: a frame measures many such.
    if (y == 0)
        return std::abs(x);
    if (x == 0)
        return std::abs(y);
    return std::hypot(x, y);
}

bool Rect::Contains(Vec2 point) const
{
    // The far edges are outside, so of two rectangles side by side only one contains a point on
    // the shared edge.
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

Rect Rect::Intersection(const Rect& other) const
{
    // Without an overlap, min reaches or passes max on some axis, and Contains is then false for
    // every point.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::From(Vec2 position, Vec2 scale, float degrees)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 right{std::cos(radians), std::sin(radians)};
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Transform::Apply(const Rect& rect) const
{
    const Vec2 half = rect.Size() / 2;
    // Half sizes of 2 by 1 turned by 90 degrees give a reach of 1 by 2: the upright box around the
    // turned rectangle.
    const Vec2 reach{std::abs(xAxis.x) * half.x + std::abs(yAxis.x) * half.y,
                     std::abs(xAxis.y) * half.x + std::abs(yAxis.y) * half.y};
    const Vec2 centre = Apply(rect.Centre());
    return {centre - reach, centre + reach};
}

Vec2 Transform::Undo(Vec2 point) const
{
    const Vec2 offset = point - origin;
    // This is zero when either axis has a scale of 0, so undoing needs both scales to be non-zero.
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / determinant;
}

Transform Transform::operator*(const Transform& inner) const
{
    // Axes are directions and take no offset, so only the inner origin goes through Apply.
    const auto turn = [this](Vec2 axis) { return xAxis * axis.x + yAxis * axis.y; };
    return {turn(inner.xAxis), turn(inner.yAxis), Apply(inner.origin)};
}

} // namespace pennaro
