#pragma once

#include "engine/scene/component.h"

#include <utility>

namespace pennaro {

/// While its node turns, draws everything below it as one picture of its rectangle, which is made ahead and again
/// only when something in it changes, so that one picture is turned and not each of its parts. Clipping inside it is
/// not kept, and what lies outside its rectangle is cut off.
///
/// It turns when its axes differ from those of the frame before. At rest, and while it only moves, its parts are drawn
/// as they are: turning the picture of them would sample them twice and soften them, and moved copies of them cost no
/// more than one of the whole.
class DrawnAsOne : public Component {
public:
    using Component::Component;

    void Draw(Painter& painter, const Placement& placement) override;
    bool DrawsAlike() const override { return false; }
    bool DrawsChildren() const override { return isTurning; }

private:
    /// Its axes when it was last drawn, and in which frame.
    std::pair<Vec2, Vec2> axes;
    std::uint64_t drawnInFrame = 0;
    bool isTurning = false;
};

} // namespace pennaro
