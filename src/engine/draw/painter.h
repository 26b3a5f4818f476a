#pragma once

#include "engine/resources/picture.h"
#include "engine/scene/placement.h"

#include <functional>

namespace pennaro {

/// Something that can be turned into pixels at any size, so that it is sharp on any screen.
struct Artwork {
    /// Equal keys promise equal pixels at equal sizes.
    std::uint64_t key = 0;
    /// Asked only when the painter holds no texture of this key that will do.
    std::function<Picture(int width, int height)> render;
    /// Where set, gives work that makes the same pixels as `render` and may run on another thread, so that a painter
    /// can have them made while the frames go on. It is asked on the main thread.
    std::function<std::function<Picture()>(int width, int height)> renderAnywhere;
};

/// The placement with its clip narrowed to a rectangle in its node's coordinates.
inline Placement ClippedWithin(Placement placement, const Rect& within)
{
    placement.clip = placement.clip.Intersection(placement.transform.Apply(within));
    return placement;
}

/// What widgets draw with. Areas are in the coordinates of the placed node, and the placement's tint and clip apply.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void Draw(const Artwork& artwork, const Rect& area, const Placement& placement) = 0;
    /// The same, clipped also to `within`, in the node's coordinates: a clip of its own, which moves with the node.
    virtual void DrawWithin(const Artwork& artwork, const Rect& area, const Rect& within, const Placement& placement)
    {
        Draw(artwork, area, ClippedWithin(placement, within));
    }
    virtual void Fill(Color color, const Rect& area, const Placement& placement) = 0;
    /// Has what drawing the artwork there would take made ahead, where it keeps such things, and tells whether it is
    /// ready to be drawn at once.
    virtual bool Prepare(const Artwork& /*artwork*/, const Rect& /*area*/, const Placement& /*placement*/)
    {
        return false;
    }

    /// Draws a node again as it drew it in the last frame, from what it kept of that, where nothing of the node has
    /// changed since but where it lies. False, having drawn nothing, where it kept nothing that would do.
    virtual bool DrawAgain(const WalkedNode& /*node*/, const Placement& /*placement*/) { return false; }
    /// What it draws from here to EndNode is all that the node draws, and it may keep that for DrawAgain.
    virtual void BeginNode(const WalkedNode& /*node*/, const Placement& /*placement*/) {}
    /// `drawsAlike`: its components would draw just so again while nothing of the node changes.
    virtual void EndNode(bool /*drawsAlike*/) {}
};

} // namespace pennaro
