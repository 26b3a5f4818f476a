#include "engine/scene/placement.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <iterator>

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

/// A stable sort by order. The nodes of one order lie together in a few runs, so the runs are sorted and the
/// placements moved once, which needs no new memory.
void SortByOrder(KeptPlacements& kept)
{
    std::vector<Placement>& placements = kept.placements;
    if (std::ranges::is_sorted(placements, {}, &Placement::sortOrder))
        return;
    std::vector<KeptPlacements::Run>& runs = kept.runs;
    runs.clear();
    for (std::size_t index = 0; index < placements.size(); ++index) {
        if (runs.empty() || runs.back().sortOrder != placements[index].sortOrder)
            runs.push_back({.sortOrder = placements[index].sortOrder, .begin = index});
        runs.back().end = index + 1;
    }
    // Each run goes after those of its order that came before it.
    for (auto run = runs.begin(); run != runs.end(); ++run)
        std::rotate(std::ranges::upper_bound(runs.begin(), run, run->sortOrder, {}, &KeptPlacements::Run::sortOrder),
                    run, std::next(run));
    kept.spare.clear();
    for (const KeptPlacements::Run& run : runs)
        kept.spare.insert(kept.spare.end(), placements.begin() + static_cast<std::ptrdiff_t>(run.begin),
                          placements.begin() + static_cast<std::ptrdiff_t>(run.end));
    placements.swap(kept.spare);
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
    SortByOrder(kept);
}

std::vector<Placement> PlaceShownChildren(Node& root, PlacementUse use)
{
    KeptPlacements kept;
    Walk walk{use, root.Bounds(), kept.placements};
    const Placement origin{.node = &root, .bounds = root.Bounds(), .clip = walk.screen};
    for (int index = 0; index < root.ChildCount(); ++index)
        if (root.Child(index).IsActive())
            walk.Place(root.Child(index), origin);
    SortByOrder(kept);
    return std::move(kept.placements);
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
