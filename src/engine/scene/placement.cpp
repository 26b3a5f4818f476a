#include "engine/scene/placement.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace pennaro {
namespace {

bool IsSame(const Placement& one, const Placement& other)
{
    // Bit for bit, as that is what places what lies below in the same way; the padding at the end is left out.
    constexpr std::size_t kValues = offsetof(Placement, sortOrder) + sizeof(Placement::sortOrder);
    return std::memcmp(&one, &other, kValues) == 0;
}

struct Walk {
    PlacementUse use;
    Rect screen;
    std::vector<Placement>& placements;
    /// Where set, the walk takes the nodes' marks, and copies what the last walk found in a subtree without any.
    KeptPlacements* kept = nullptr;

    void Place(Node& node, const Placement& outer, bool isWithinMarked = true)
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
        if (kept) {
            const Node::LayoutMarks marks = node.TakePlacementMarks();
            isWithinMarked = isWithinMarked || marks.itself;
            if (!isWithinMarked && !marks.below && CopyAsBefore(node, placement))
                return;
            node.SetPlacedAt(placements.size());
            kept->ends.push_back(0);
        }
        const std::size_t at = placements.size();
        placements.push_back(placement);
        if (node.ClipsChildren())
            placement.clip = placement.clip.Intersection(placement.transform.Apply(placement.bounds));
        for (int index = 0; index < node.ChildCount(); ++index)
            if (node.Child(index).IsActive())
                Place(node.Child(index), placement, isWithinMarked);
        if (kept)
            kept->ends[at] = placements.size();
    }

    /// Copies the subtree's placements from the last walk, if it placed the node just so.
    bool CopyAsBefore(const Node& node, const Placement& placement)
    {
        const std::vector<Placement>& before = kept->walkedBefore;
        const std::size_t first = node.PlacedAt();
        if (first >= before.size() || before[first].node != &node || !IsSame(before[first], placement))
            return false;
        const std::size_t start = placements.size();
        const std::size_t end = kept->endsBefore[first];
        for (std::size_t index = first; index < end; ++index) {
            before[index].node->SetPlacedAt(placements.size());
            placements.push_back(before[index]);
            kept->ends.push_back(start + (kept->endsBefore[index] - first));
        }
        return true;
    }
};

/// A stable sort by order. The nodes of one order lie together in a few runs, so the runs are sorted and the
/// placements moved once, which needs no new memory.
void SortByOrder(const std::vector<Placement>& walked, std::vector<KeptPlacements::Run>& runs,
                 std::vector<Placement>& sorted)
{
    sorted.clear();
    if (std::ranges::is_sorted(walked, {}, &Placement::sortOrder)) {
        sorted.insert(sorted.end(), walked.begin(), walked.end());
        return;
    }
    runs.clear();
    for (std::size_t index = 0; index < walked.size(); ++index) {
        if (runs.empty() || runs.back().sortOrder != walked[index].sortOrder)
            runs.push_back({.sortOrder = walked[index].sortOrder, .begin = index});
        runs.back().end = index + 1;
    }
    // Each run goes after those of its order that came before it.
    for (auto run = runs.begin(); run != runs.end(); ++run)
        std::rotate(std::ranges::upper_bound(runs.begin(), run, run->sortOrder, {}, &KeptPlacements::Run::sortOrder),
                    run, std::next(run));
    for (const KeptPlacements::Run& run : runs)
        sorted.insert(sorted.end(), walked.begin() + static_cast<std::ptrdiff_t>(run.begin),
                      walked.begin() + static_cast<std::ptrdiff_t>(run.end));
}

/// The placements of a walk, from the tree's order into the order of drawing.
std::vector<Placement> Sorted(const std::vector<Placement>& walked)
{
    std::vector<KeptPlacements::Run> runs;
    std::vector<Placement> sorted;
    SortByOrder(walked, runs, sorted);
    return sorted;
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
    std::vector<Placement> walked;
    Walk walk{use, root.Bounds(), walked};
    walk.Place(root, {.bounds = OuterBounds(root), .clip = walk.screen});
    return Sorted(walked);
}

void PlaceShownNodes(Node& root, PlacementUse use, KeptPlacements& kept)
{
    // A walk for another use places the nodes otherwise.
    if (std::exchange(kept.use, use) != use)
        kept.walked.clear();
    kept.walkedBefore.swap(kept.walked);
    kept.endsBefore.swap(kept.ends);
    kept.walked.clear();
    kept.ends.clear();
    Walk walk{use, root.Bounds(), kept.walked, &kept};
    walk.Place(root, {.bounds = OuterBounds(root), .clip = walk.screen}, false);
    SortByOrder(kept.walked, kept.runs, kept.placements);
}

std::vector<Placement> PlaceShownChildren(Node& root, PlacementUse use)
{
    std::vector<Placement> walked;
    Walk walk{use, root.Bounds(), walked};
    const Placement origin{.node = &root, .bounds = root.Bounds(), .clip = walk.screen};
    for (int index = 0; index < root.ChildCount(); ++index)
        if (root.Child(index).IsActive())
            walk.Place(root.Child(index), origin);
    return Sorted(walked);
}

void DrawPlaced(Painter& painter, std::span<const Placement> placements)
{
    std::vector<const Node*> drawnWhole;
    const auto isDrawnWhole = [&drawnWhole](const Node* node) {
        for (; node; node = node->Parent())
            if (std::ranges::find(drawnWhole, node) != drawnWhole.end())
                return true;
        return false;
    };
    for (const Placement& placement : placements) {
        if (placement.tint.a <= 0 || (!drawnWhole.empty() && isDrawnWhole(placement.node)))
            continue;
        for (const auto& component : placement.node->Components()) {
            component->Draw(painter, placement);
            if (component->DrawsChildren())
                drawnWhole.push_back(placement.node);
        }
    }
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
