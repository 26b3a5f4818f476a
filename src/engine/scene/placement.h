#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <span>
#include <vector>

namespace pennaro {

class Node;
class Painter;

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

/// A pressed control is drawn sunk, but is still tapped where it stands.
enum class PlacementUse { drawing, hitTesting };

/// Lists that one caller keeps from frame to frame, so that placing the nodes grows no new ones, and a subtree in which
/// nothing was marked as changed is copied from the last walk rather than placed again.
struct KeptPlacements {
    /// Placements of one order that lie together in the tree's order.
    struct Run {
        int sortOrder = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    /// From the bottom-most to the topmost.
    std::vector<Placement> placements;
    /// In the tree's order, from this walk and the last, with where the subtree of each ends.
    std::vector<Placement> walked;
    std::vector<Placement> walkedBefore;
    std::vector<std::size_t> ends;
    std::vector<std::size_t> endsBefore;
    std::vector<Run> runs;
    PlacementUse use = PlacementUse::drawing;
};

/// Every shown node under the root, from the bottom-most to the topmost.
std::vector<Placement> PlaceShownNodes(Node& root, PlacementUse use);
/// The same, into lists that a caller keeps. It takes the nodes' marks, so there is one such caller for a tree.
void PlaceShownNodes(Node& root, PlacementUse use, KeptPlacements& kept);

/// Every shown node below the root, placed in the root's own coordinates and clipped to its rectangle.
std::vector<Placement> PlaceShownChildren(Node& root, PlacementUse use);

/// Has the components of each placed node draw, in order, leaving out the nodes below one whose component drew them.
void DrawPlaced(Painter& painter, std::span<const Placement> placements);

/// Lets the shown components of a subtree lay themselves out, the innermost first.
void ArrangeTree(Node& node);
/// The same, but only within the nodes marked as changed and above them: the rest depends on nothing that changed.
void ArrangeMarked(Node& root);

} // namespace pennaro
