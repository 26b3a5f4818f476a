#pragma once

#include "engine/draw/sdl_painter.h"

namespace pennaro {

/// Pixels in memory that the scene is painted on, as it is on a window without a GPU.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(Vec2 pixelSize, SdlPainter::Use use = SdlPainter::Use::animation);

    /// Paints the scene as it stands. To the engine this does not count as the frame's drawing.
    void Paint();
    /// Paints it as the frame's drawing, as a window does.
    void Present();
    /// Paints what `draw` draws, in coordinates that `toPixels` leads to the pixels, y down.
    void Paint(const Transform& toPixels, const std::function<void(Painter&)>& draw);
    Picture Pixels() const;
    const SdlPainter& UsedPainter() const { return painter; }
    /// As the window does, see SdlPainter::PrepareElsewhere.
    void PrepareElsewhere() { painter.PrepareElsewhere(); }

private:
    SdlOwned<SDL_Surface> surface;
    SdlOwned<SDL_Renderer> renderer;
    SdlPainter painter;
};

} // namespace pennaro
