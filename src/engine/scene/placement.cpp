#include "engine/scene/placement.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <optional>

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
            .bounds = node.BoundsWithin(outer.bounds),
            .transform = outer.transform * Transform::From(node.LocalPositionWithin(outer.bounds) + feedback.offset,
                                                           node.Scale(), node.Rotation()),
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

/// A stable sort by order. A scene holds only a few orders, so each is gathered in turn, which moves every placement
/// once and needs no new memory.
void SortByOrder(std::vector<Placement>& placements, std::vector<Placement>& spare)
{
    if (std::ranges::is_sorted(placements, {}, &Placement::sortOrder))
        return;
    spare.clear();
    std::optional<int> order = std::ranges::min(placements, {}, &Placement::sortOrder).sortOrder;
    while (order) {
        std::optional<int> next;
        for (const Placement& placement : placements) {
            if (placement.sortOrder == *order)
                spare.push_back(placement);
            else if (placement.sortOrder > *order && (!next || placement.sortOrder < *next))
                next = placement.sortOrder;
        }
        order = next;
    }
    placements.swap(spare);
}

/// The rectangle that the root's anchors span.
Rect OuterBounds(const Node& root)
{
    return root.Parent() ? root.Parent()->Bounds() : Rect{};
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
    KeptPlacements kept;
    PlaceShownNodes(root, use, kept);
    return std::move(kept.placements);
}

void PlaceShownNodes(Node& root, PlacementUse use, KeptPlacements& kept)
{
    kept.placements.clear();
    Walk walk{use, root.Bounds(), kept.placements};
    walk.Place(root, {.bounds = OuterBounds(root), .clip = walk.screen});
    SortByOrder(kept.placements, kept.spare);
}

std::vector<Placement> PlaceShownChildren(Node& root, PlacementUse use)
{
    std::vector<Placement> placements;
    Walk walk{use, root.Bounds(), placements};
    const Placement origin{.node = &root, .bounds = root.Bounds(), .clip = walk.screen};
    for (int index = 0; index < root.ChildCount(); ++index)
        if (root.Child(index).IsActive())
            walk.Place(root.Child(index), origin);
    std::vector<Placement> spare;
    SortByOrder(placements, spare);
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
