/*
 * Draws placements in the given order by handing each to its node's components. For a kept walk
 * the painter is first asked to repeat a node; failing that, the drawing is bracketed by BeginNode
 * and EndNode. One PlacedDrawing serves one pass, as it gathers the nodes whose components drew
 * their own children.
 */
#include "engine/scene/placed_drawing.h"

#include "engine/draw/painter.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <vector>

namespace pennaro {
namespace {

/// Has the components of each node draw, or, where the painter may draw a node of a walk again from what it kept, the
/// painter.
class PlacedDrawing {
public:
    explicit PlacedDrawing(Painter& painter) : painter(painter) {}

    void Draw(const Placement& placement, const WalkedNode* walked)
    {
        // The climb through the ancestors is made only once some node has drawn its children. Only
        // placements that come after that node can be left out.
        if (placement.tint.a <= 0 || (!drawnWhole.empty() && IsDrawnWhole(placement.node)))
            return;
        if (!walked) {
            DrawComponents(placement);
            return;
        }
        if (walked->before != WalkedNode::kNowhere && painter.DrawAgain(*walked, placement))
            return;
        painter.BeginNode(*walked, placement);
        painter.EndNode(DrawComponents(placement));
    }

private:
    /// Whether they draw alike while nothing of the node changes.
    bool DrawComponents(const Placement& placement)
    {
        bool drawsAlike = true;
        for (const auto& component : placement.node->Components()) {
            component->Draw(painter, placement);
            // Draw stands apart from this test, so that the remaining components still draw once
            // one has answered no; a single no decides for the whole node.
            drawsAlike = drawsAlike && component->DrawsAlike();
            if (component->DrawsChildren())
                drawnWhole.push_back(placement.node);
        }
        return drawsAlike;
    }

    bool IsDrawnWhole(const Node* node) const
    {
        for (; node; node = node->Parent())
            if (std::ranges::find(drawnWhole, node) != drawnWhole.end())
                return true;
        return false;
    }

    Painter& painter;
    std::vector<const Node*> drawnWhole;
};

} // namespace

void DrawPlaced(Painter& painter, std::span<const Placement> placements)
{
    PlacedDrawing drawing(painter);
    for (const Placement& placement : placements)
        drawing.Draw(placement, nullptr);
}

void DrawPlaced(Painter& painter, const KeptPlacements& kept)
{
    PlacedDrawing drawing(painter);
    for (std::size_t index = 0; index < kept.placements.size(); ++index) {
        // Placements are in drawing order, the other lists in the tree's. With a walkedAt of 0, 2,
        // 1, the second placement drawn reads from[2].
        const std::size_t at = kept.walkedAt[index];
        const WalkedNode walked{
            .walk = kept.walks, .at = at, .before = kept.from[at], .isPlacedAlike = kept.isPlacedAlike[at]};
        drawing.Draw(kept.placements[index], &walked);
    }
}

} // namespace pennaro
