#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace pennaro {

class Node;

/// Where and how a shown node appears, with all that it inherits from its ancestors.
struct Placement {
    Node* node = nullptr;
    /// The node's rectangle in its own coordinates.
    Rect bounds;
    /// From its own coordinates to the canvas's.
    Transform transform;
    /// Multiplies whatever it draws; the alpha is its opacity.
    Color tint = kWhite;
    /// In canvas coordinates.
    Rect clip;
    int sortOrder = 0;
};

/// Where a walk of the whole scene placed a node, and where the walk before did, if nothing of it has changed since but
/// where it lies.
struct WalkedNode {
    static constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

    std::uint64_t walk = 0;
    std::size_t at = 0;
    std::size_t before = kNowhere;
    /// The walk before placed it just so, not only elsewhere.
    bool isPlacedAlike = false;
};

/// A pressed control is drawn sunk, but is still tapped where it stands.
enum class PlacementUse { drawing, hitTesting };

/// Lists that one caller keeps from frame to frame, so that placing the nodes grows no new ones, and a subtree in which
/// nothing was marked as changed is copied from the last walk rather than placed again, or, where it only moved, placed
/// again from what the last walk kept of it, without reading its nodes.
struct KeptPlacements {
    /// Placements of one order that lie together in the tree's order.
    struct Run {
        int sortOrder = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    /// How a walk placed a node within its parent's placement: what its subtree needs to be placed again where only its
    /// parent's origin moved.
    struct Local {
        Transform transform;
        bool clipsChildren = false;
        bool hasOwnOrder = false;
    };

    /// From the bottom-most to the topmost, with where each lies in `walked`.
    std::vector<Placement> placements;
    std::vector<std::size_t> walkedAt;
    /// In the tree's order, from this walk and the last, with where the subtree of each ends.
    std::vector<Placement> walked;
    std::vector<Placement> walkedBefore;
    std::vector<std::size_t> ends;
    std::vector<std::size_t> endsBefore;
    std::vector<Local> locals;
    std::vector<Local> localsBefore;
    /// In the tree's order, where the last walk placed each node, for those in a subtree copied or placed again from
    /// it, and for those that hold something changed but are themselves unchanged and placed just so: nothing of such
    /// a node has changed since but where it lies, and a painter may draw it again as it did.
    std::vector<std::size_t> from;
    /// In the tree's order, whether the last walk placed each node just so.
    std::vector<bool> isPlacedAlike;
    /// Counts the walks.
    std::uint64_t walks = 0;
    /// While a subtree is placed again, the placements that the children of those of its nodes still open lie within,
    /// innermost last, with where each one's subtree ends in the last walk.
    std::vector<std::pair<std::size_t, Placement>> open;
    std::vector<Run> runs;
    PlacementUse use = PlacementUse::drawing;
};

/// Every shown node under the root, from the bottom-most to the topmost.
std::vector<Placement> PlaceShownNodes(Node& root, PlacementUse use);
/// The same, into lists that a caller keeps. It takes the nodes' marks, so there is one such caller for a tree.
void PlaceShownNodes(Node& root, PlacementUse use, KeptPlacements& kept);

/// Every shown node below the root, placed in the root's own coordinates and clipped to its rectangle.
std::vector<Placement> PlaceShownChildren(Node& root, PlacementUse use);

/// Lets the shown components of a subtree lay themselves out, the innermost first.
void ArrangeTree(Node& node);
/// The same, but only within the nodes marked as changed and above them: the rest depends on nothing that changed.
void ArrangeMarked(Node& root);

} // namespace pennaro
