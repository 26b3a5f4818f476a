#include "engine/scene/placement.h"

#include "engine/scene/component.h"

#include <algorithm>

namespace pennaro {
namespace {

struct Walk {
    PlacementUse use;
    Rect screen;
    std::vector<Placement>& placements;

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

void SortByOrder(std::vector<Placement>& placements)
{
    if (!std::ranges::is_sorted(placements, {}, &Placement::sortOrder))
        std::ranges::stable_sort(placements, {}, &Placement::sortOrder);
}

void ArrangeWithin(Node& node, bool isWithinMarked)
{
    const Node::LayoutMarks marks = node.TakeLayoutMarks();
    const bool isWhole = isWithinMarked || marks.itself;
    if (!isWhole && !marks.below)
        return;
    for (int index = 0; index < node.ChildCount(); ++index)
        if (node.Child(index).IsActive())
            ArrangeWithin(node.Child(index), isWhole);
    for (const auto& component : node.Components())
        component->Arrange();
}

} // namespace

std::vector<Placement> PlaceShownNodes(Node& root, PlacementUse use)
{
    std::vector<Placement> placements;
    PlaceShownNodes(root, use, placements);
    return placements;
}

void PlaceShownNodes(Node& root, PlacementUse use, std::vector<Placement>& placements)
{
    placements.clear();
    Walk walk{use, root.Bounds(), placements};
    walk.Place(root, {.clip = walk.screen});
    SortByOrder(placements);
}

std::vector<Placement> PlaceShownChildren(Node& root, PlacementUse use)
{
    std::vector<Placement> placements;
    Walk walk{use, root.Bounds(), placements};
    const Placement origin{.node = &root, .bounds = root.Bounds(), .clip = walk.screen};
    for (int index = 0; index < root.ChildCount(); ++index)
        if (root.Child(index).IsActive())
            walk.Place(root.Child(index), origin);
    SortByOrder(placements);
    return placements;
}

void ArrangeMarked(Node& root)
{
    ArrangeWithin(root, false);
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
