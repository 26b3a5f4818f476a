#pragma once

namespace pennaro {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    float Length() const;
};

template <class Value, class Share>
constexpr Value Lerp(Value from, Value to, Share share)
{
    return from + (to - from) * share;
}

/// An upright rectangle; y grows upward, so `min` is the bottom-left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    bool operator==(const Rect&) const = default;
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
};

struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Margins&) const = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, Vec2 scale, float degrees);

    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The smallest upright rectangle around the mapped one.
    Rect Apply(const Rect& rect) const;
    /// The point that Apply takes to this one; not a number when the map has collapsed.
    Vec2 Undo(Vec2 point) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;
};

} // namespace pennaro
