#pragma once

#include "engine/draw/painter.h"

namespace pennaro {

/// Lets a test count a frame as drawn, after which the loop may rest.
class BlankPainter : public Painter {
public:
    void Draw(const Artwork&, const Rect&, const Placement&) override {}
    void Fill(Color, const Rect&, const Placement&) override {}
};

} // namespace pennaro
