#include "engine/draw/capture.h"

#include "engine/draw/offscreen_canvas.h"
#include "engine/engine.h"
#include "engine/scene/placed_drawing.h"
#include "engine/scene/placement.h"
#include "engine/scene/screen.h"

#include <cmath>

namespace pennaro {

Picture CaptureScreen()
{
    return CaptureScreen({{}, TheEngine().Display().PixelSize()});
}

Picture CaptureScreen(const Rect& screenPixels)
{
    const Rect part = screenPixels.Intersection({{}, TheEngine().Display().PixelSize()});
    // Whole pixels, so that each lands where it does on the whole screen.
    const auto pixel = [](float position) { return static_cast<float>(std::lround(position)); };
    const Vec2 topLeft{pixel(part.min.x), pixel(part.max.y)};
    const Vec2 size{pixel(part.max.x) - topLeft.x, topLeft.y - pixel(part.min.y)};
    if (part.IsEmpty() || size.x < 1 || size.y < 1)
        return {};
    TheEngine().Settle();
    // Only the part is painted: what lies outside it would cost its pictures and show nothing.
    OffscreenCanvas canvas(size, SdlPainter::Use::still);
    canvas.Paint(Transform::From({-topLeft.x, topLeft.y}, {1, -1}, 0) * TheEngine().Display().CanvasToScreen(),
                 [](Painter& painter) {
                     // A walk of its own leaves the frames' walk as it was, and what their painter kept of its nodes.
                     DrawPlaced(painter, PlaceShownNodes(TheEngine().Canvas(), PlacementUse::drawing));
                 });
    return canvas.Pixels();
}

} // namespace pennaro
