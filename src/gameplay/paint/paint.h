#pragma once

#include "engine/input/handlers.h"
#include "engine/widgets/image.h"

namespace pennaro {

/// One region of a flag template.
class Paint : public TapHandler {
public:
    using TapHandler::TapHandler;

    bool TakesTaps() const override { return isTapTarget; }
    void OnTap(Vec2) override { tapped.Emit(); }

    /// Its colour is what the player sees: the region is unpainted while the alpha is 0.
    const Handle<Image> objectToPaint = Sibling<Image>();
    /// The colour that it has in the real flag.
    const Color color = Value<Color>("target");
    /// Off in a preview, whose taps belong to the cell that it lies in.
    bool isTapTarget = false;
    Signal<> tapped;
};

} // namespace pennaro
