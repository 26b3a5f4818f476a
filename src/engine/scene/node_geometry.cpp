/*
 * Turns anchors, pivot, position and size delta into rectangles and transforms, and back again.
 * Anchors are fractions of the parent's rectangle, so results are worked out on each call by
 * asking the parent, if need be up to the root. The variants that take an outer rectangle spare a
 * walk down the tree that climb.
 */
#include "engine/scene/node.h"

namespace pennaro {
namespace {

/// A layout that only repeats itself, give or take rounding, must not count as a change, or the screen never rests.
bool IsNear(Vec2 one, Vec2 other)
{
    constexpr float kRounding = 0.001f;
    return (one - other).Length() < kRounding;
}

} // namespace

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    Change(anchorMin, min);
    Change(anchorMax, max);
}

Rect Node::AnchorSpan() const
{
    return parent ? SpanWithin(parent->Bounds()) : Rect{};
}

Rect Node::SpanWithin(const Rect& outer) const
{
    return {Lerp(outer.min, outer.max, anchorMin), Lerp(outer.min, outer.max, anchorMax)};
}

Vec2 Node::Size() const
{
    // Anchors at one point span nothing, so the delta alone is the size. Across a parent 800 wide,
    // anchors from 0 to 1 and a delta of -40 give 760.
    return anchorMin == anchorMax ? sizeDelta : AnchorSpan().Size() + sizeDelta;
}

Rect Node::BoundsOfSize(Vec2 size) const
{
    // The pivot is the origin of the node's own coordinates: 100 by 40 with a pivot of 0.5, 0.5
    // runs from -50, -20 to 50, 20.
    const Vec2 corner = Vec2{} - size * pivot;
    return {corner, corner + size};
}

void Node::SetSize(Vec2 size)
{
    if (!IsNear(size, Size()))
        SetSizeDelta(size - AnchorSpan().Size());
}

void Node::Stretch(Margins margins)
{
    SetAnchors({0, 0}, {1, 1});
    SetOffsets(margins);
}

Margins Node::Offsets() const
{
    const Vec2 low = position - sizeDelta * pivot;
    const Vec2 high = low + sizeDelta;
    return {.left = low.x, .top = -high.y, .right = -high.x, .bottom = low.y};
}

void Node::SetOffsets(Margins margins)
{
    // Margins count inward, hence the signs: 10 left and 30 right give a low of 10, a high of -30,
    // a delta of -40 and, with a pivot of 0.5, a position of -10.
    const Vec2 low{margins.left, margins.bottom};
    const Vec2 high{-margins.right, -margins.top};
    SetSizeDelta(high - low);
    SetPosition(Lerp(low, high, pivot));
}

Rect Node::Bounds() const
{
    return BoundsOfSize(Size());
}

Rect Node::BoundsWithin(const Rect& outer) const
{
    return BoundsOfSize(anchorMin == anchorMax ? sizeDelta : SpanWithin(outer).Size() + sizeDelta);
}

Vec2 Node::LocalPosition() const
{
    return LocalPositionWithin(parent ? parent->Bounds() : Rect{});
}

Vec2 Node::LocalPositionWithin(const Rect& outer) const
{
    const Rect span = SpanWithin(outer);
    return Lerp(span.min, span.max, pivot) + position;
}

void Node::SetLocalPosition(Vec2 local)
{
    const Rect span = AnchorSpan();
    if (const Vec2 wanted = local - Lerp(span.min, span.max, pivot); !IsNear(wanted, position))
        SetPosition(wanted);
}

Vec2 Node::CanvasPosition() const
{
    return ToCanvas().origin;
}

void Node::SetCanvasPosition(Vec2 point)
{
    SetLocalPosition(parent ? parent->ToCanvas().Undo(point) : point);
}

Rect Node::CanvasBounds() const
{
    return ToCanvas().Apply(Bounds());
}

Transform Node::ToCanvas() const
{
    const auto toParent = Transform::From(LocalPosition(), scale, rotation);
    return parent ? parent->ToCanvas() * toParent : toParent;
}

} // namespace pennaro
