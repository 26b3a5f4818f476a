/*
 * Treats colliders as circles on the canvas and reports changes in overlap by comparing the list
 * from this fixed step with the one before.
 */
#include "engine/widgets/trigger.h"

#include "engine/engine.h"
#include "engine/scene/life_cycle.h"

#include <algorithm>

namespace pennaro {
namespace {

float CanvasRadius(const Node& node)
{
    return node.ToCanvas().xAxis.Length() * node.Size().x / 2;
}

} // namespace

bool Collider::Overlaps(const Collider& other) const
{
    const Vec2 between = node.CanvasBounds().Centre() - other.node.CanvasBounds().Centre();
    // Circles that just touch do not overlap: radii 3 and 2 at distance 5 give false.
    return between.Length() < CanvasRadius(node) + CanvasRadius(other.node);
}

void Trigger::OnFixedStep()
{
    const auto before = std::exchange(inside, {});
    for (Collider* other : TheEngine().Life().FindShown<Collider>())
        if (other != this && Overlaps(*other))
            inside.emplace_back(other);

    for (const auto& other : before)
        if (other && std::ranges::count(inside, other) == 0)
            left.Emit(*other);
    for (const auto& other : inside)
        if (std::ranges::count(before, other) == 0)
            entered.Emit(*other);
}

} // namespace pennaro
