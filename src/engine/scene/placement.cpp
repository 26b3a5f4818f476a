#include "engine/scene/placement.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <numeric>

namespace pennaro {
namespace {

// Bit for bit, as that is what places what lies below in the same way; the padding at the end is left out.
constexpr std::size_t kValues = offsetof(Placement, sortOrder) + sizeof(Placement::sortOrder);

bool IsSame(const Placement& one, const Placement& other)
{
    return std::memcmp(&one, &other, kValues) == 0;
}

/// The same but for where its origin lies: what lies below is placed alike, only elsewhere.
bool IsMovedOnly(const Placement& one, const Placement& other)
{
    constexpr std::size_t kOrigin = offsetof(Placement, transform) + offsetof(Transform, origin);
    constexpr std::size_t kAfterOrigin = kOrigin + sizeof(Transform::origin);
    const auto* first = reinterpret_cast<const unsigned char*>(&one);
    const auto* second = reinterpret_cast<const unsigned char*>(&other);
    return std::memcmp(first, second, kOrigin) == 0 &&
           std::memcmp(first + kAfterOrigin, second + kAfterOrigin, kValues - kAfterOrigin) == 0;
}

struct Walk {
    PlacementUse use;
    Rect screen;
    std::vector<Placement>& placements;
    /// Where set, the walk takes the nodes' marks, and copies or places again from what the last walk found a subtree
    /// without any.
    KeptPlacements* kept = nullptr;

    /// Within a marked node a subtree is placed again, and within a changed one, which may have been hidden and shown
    /// again with what it holds changed unmarked in between, it is read again too.
    void Place(Node& node, const Placement& outer, bool isWithinMarked = true, bool isWithinChanged = true)
    {
        const Feedback feedback = use == PlacementUse::drawing ? node.CurrentFeedback() : Feedback();
        const KeptPlacements::Local local{
            .transform = Transform::From(node.LocalPositionWithin(outer.bounds) + feedback.offset, node.Scale(),
                                         node.Rotation()),
            .clipsChildren = node.ClipsChildren(),
            .hasOwnOrder = node.SortOrder().has_value(),
        };
        Placement placement{
            .node = &node,
            .bounds = node.BoundsWithin(outer.bounds),
            .transform = outer.transform * local.transform,
            .tint = outer.tint * feedback.tint * kWhite.WithAlpha(node.Opacity()),
            .clip = local.hasOwnOrder ? screen : outer.clip,
            .sortOrder = node.SortOrder().value_or(outer.sortOrder),
        };
        if (kept) {
            const Node::LayoutMarks marks = node.TakePlacementMarks();
            isWithinMarked = isWithinMarked || marks.itself || marks.moved;
            isWithinChanged = isWithinChanged || marks.itself;
            if (!isWithinMarked && !marks.below && CopyAsBefore(node, placement))
                return;
            if (!isWithinChanged && !marks.below && MoveAsBefore(node, placement, local))
                return;
            kept->from.push_back(isWithinChanged ? WalkedNode::kNowhere : PlacedAlike(node, placement));
            kept->isPlacedAlike.push_back(kept->from.back() != WalkedNode::kNowhere);
            node.SetPlacedAt(placements.size());
            kept->ends.push_back(0);
            kept->locals.push_back(local);
        }
        const std::size_t at = placements.size();
        placements.push_back(placement);
        if (local.clipsChildren)
            placement.clip = placement.clip.Intersection(placement.transform.Apply(placement.bounds));
        for (int index = 0; index < node.ChildCount(); ++index)
            if (node.Child(index).IsActive())
                Place(node.Child(index), placement, isWithinMarked, isWithinChanged);
        if (kept)
            kept->ends[at] = placements.size();
    }

    /// Where the last walk placed the node, if it placed it just so.
    std::size_t PlacedAlike(const Node& node, const Placement& placement) const
    {
        const std::vector<Placement>& before = kept->walkedBefore;
        const std::size_t at = node.PlacedAt();
        const bool isAlike = at < before.size() && before[at].node == &node && IsSame(before[at], placement);
        return isAlike ? at : WalkedNode::kNowhere;
    }

    /// Copies the subtree's placements from the last walk, if it placed the node just so.
    bool CopyAsBefore(const Node& node, const Placement& placement)
    {
        const std::size_t first = PlacedAlike(node, placement);
        if (first == WalkedNode::kNowhere)
            return false;
        const std::vector<Placement>& before = kept->walkedBefore;
        const std::size_t start = placements.size();
        const std::size_t end = kept->endsBefore[first];
        for (std::size_t index = first; index < end; ++index) {
            before[index].node->SetPlacedAt(placements.size());
            placements.push_back(before[index]);
            kept->ends.push_back(start + (kept->endsBefore[index] - first));
            kept->locals.push_back(kept->localsBefore[index]);
            kept->from.push_back(index);
            kept->isPlacedAlike.push_back(true);
        }
        return true;
    }

    /// Where nothing in the subtree changed but the node moved, as the rows of a scrolled list do, places what lies
    /// below it again from what the last walk kept, by the same steps as the walk, and so to the same bits, without
    /// reading those nodes. They keep where an older walk had them, which a later copy finds out of date and passes
    /// over.
    bool MoveAsBefore(Node& node, const Placement& placement, const KeptPlacements::Local& local)
    {
        const std::vector<Placement>& before = kept->walkedBefore;
        const std::size_t first = node.PlacedAt();
        if (first >= before.size() || before[first].node != &node || !IsMovedOnly(before[first], placement))
            return false;
        const std::size_t start = placements.size();
        node.SetPlacedAt(start);
        auto& open = kept->open;
        open.clear();
        for (std::size_t index = first; index < kept->endsBefore[first]; ++index) {
            while (!open.empty() && index >= open.back().first)
                open.pop_back();
            const KeptPlacements::Local& placedBy = index == first ? local : kept->localsBefore[index];
            Placement moved = index == first ? placement : before[index];
            if (index != first) {
                const Placement& outer = open.back().second;
                moved.transform = outer.transform * placedBy.transform;
                moved.clip = placedBy.hasOwnOrder ? screen : outer.clip;
            }
            placements.push_back(moved);
            kept->ends.push_back(start + (kept->endsBefore[index] - first));
            kept->locals.push_back(placedBy);
            kept->from.push_back(index);
            kept->isPlacedAlike.push_back(false);
            if (kept->endsBefore[index] > index + 1) {
                if (placedBy.clipsChildren)
                    moved.clip = moved.clip.Intersection(moved.transform.Apply(moved.bounds));
                open.emplace_back(kept->endsBefore[index], moved);
            }
        }
        return true;
    }
};

/// A stable sort by order, as where each placement of the drawing's order lies in the walk. The nodes of one order lie
/// together in a few runs, so the runs are sorted, which needs no new memory.
void SortByOrder(const std::vector<Placement>& walked, std::vector<KeptPlacements::Run>& runs,
                 std::vector<std::size_t>& walkedAt)
{
    walkedAt.resize(walked.size());
    if (std::ranges::is_sorted(walked, {}, &Placement::sortOrder)) {
        std::iota(walkedAt.begin(), walkedAt.end(), std::size_t{0});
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
    auto next = walkedAt.begin();
    for (const KeptPlacements::Run& run : runs) {
        const auto length = static_cast<std::ptrdiff_t>(run.end - run.begin);
        std::iota(next, next + length, run.begin);
        next += length;
    }
}

void Gather(const std::vector<Placement>& walked, const std::vector<std::size_t>& walkedAt,
            std::vector<Placement>& sorted)
{
    sorted.resize(walkedAt.size());
    std::ranges::transform(walkedAt, sorted.begin(), [&walked](std::size_t at) { return walked[at]; });
}

/// The placements of a walk, from the tree's order into the order of drawing.
std::vector<Placement> Sorted(const std::vector<Placement>& walked)
{
    std::vector<KeptPlacements::Run> runs;
    std::vector<std::size_t> walkedAt;
    SortByOrder(walked, runs, walkedAt);
    std::vector<Placement> sorted;
    Gather(walked, walkedAt, sorted);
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
    kept.localsBefore.swap(kept.locals);
    kept.walked.clear();
    kept.ends.clear();
    kept.locals.clear();
    kept.from.clear();
    kept.isPlacedAlike.clear();
    ++kept.walks;
    Walk walk{use, root.Bounds(), kept.walked, &kept};
    walk.Place(root, {.bounds = OuterBounds(root), .clip = walk.screen}, false, false);
    SortByOrder(kept.walked, kept.runs, kept.walkedAt);
    Gather(kept.walked, kept.walkedAt, kept.placements);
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
