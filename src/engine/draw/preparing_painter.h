#pragma once

#include "engine/draw/painter.h"

namespace pennaro {

/// Draws nothing: has another painter make ahead what would be drawn through it, and tells whether all of it is ready.
class PreparingPainter : public Painter {
public:
    explicit PreparingPainter(Painter& painter) : painter(painter) {}

    void Draw(const Artwork& artwork, const Rect& area, const Placement& placement) override
    {
        isReady = painter.Prepare(artwork, area, placement) && isReady;
    }
    void Fill(Color /*color*/, const Rect& /*area*/, const Placement& /*placement*/) override {}
    bool Prepare(const Artwork& artwork, const Rect& area, const Placement& placement) override
    {
        return painter.Prepare(artwork, area, placement);
    }

    bool IsReady() const { return isReady; }

private:
    Painter& painter;
    bool isReady = true;
};

} // namespace pennaro
