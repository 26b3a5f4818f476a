#include "engine/scene/placement.h"

#include "engine/scene/component.h"

#include <algorithm>

namespace pennaro {
namespace {

struct Walk {
    PlacementUse use;
    Rect screen;
    std::vector<Placement> placements;

    void Place(Node& node, const Placement& outer)
    {
        const Feedback feedback = use == PlacementUse::drawing ? node.CurrentFeedback() : Feedback();
        Placement placement{
            .node = &node,
            .bounds = node.Bounds(),
            .transform = outer.transform *
                         Transform::From(node.LocalPosition() + feedback.offset, node.Scale(), node.Rotation()),
            .tint = outer.tint * feedback.tint * kWhite.WithAlpha(node.Opacity()),
            .clip = node.SortOrder() ? screen : outer.clip,
            .sortOrder = node.SortOrder().value_or(outer.sortOrder),
        };
        placements.push_back(placement);
        if (node.ClipsChildren())
            placement.clip = placement.clip.Intersection(placement.transform.Apply(placement.bounds));
        for (int index = 0; index < node.ChildCount(); ++index)
            if (node.Child(index).IsActive())
                Place(node.Child(index), placement);
    }
};

std::vector<Placement> SortedByOrder(std::vector<Placement> placements)
{
    if (!std::ranges::is_sorted(placements, {}, &Placement::sortOrder))
        std::ranges::stable_sort(placements, {}, &Placement::sortOrder);
    return placements;
}

} // namespace

std::vector<Placement> PlaceShownNodes(Node& root, PlacementUse use)
{
    Walk walk{use, root.Bounds(), {}};
    walk.Place(root, {.clip = walk.screen});
    return SortedByOrder(std::move(walk.placements));
}

std::vector<Placement> PlaceShownChildren(Node& root, PlacementUse use)
{
    Walk walk{use, root.Bounds(), {}};
    const Placement origin{.node = &root, .bounds = root.Bounds(), .clip = walk.screen};
    for (int index = 0; index < root.ChildCount(); ++index)
        if (root.Child(index).IsActive())
            walk.Place(root.Child(index), origin);
    return SortedByOrder(std::move(walk.placements));
}

void ArrangeTree(Node& node)
{
    for (int index = 0; index < node.ChildCount(); ++index)
        if (node.Child(index).IsActive())
            ArrangeTree(node.Child(index));
    for (const auto& component : node.Components())
        component->Arrange();
}

} // namespace pennaro
