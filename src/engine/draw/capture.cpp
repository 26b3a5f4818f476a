#include "engine/draw/capture.h"

#include "engine/draw/offscreen_canvas.h"
#include "engine/engine.h"
#include "engine/scene/screen.h"

#include <cmath>

namespace pennaro {

Picture CaptureScreen()
{
    TheEngine().Settle();
    OffscreenCanvas canvas(TheEngine().Display().PixelSize(), SdlPainter::Use::still);
    canvas.Paint();
    return canvas.Pixels();
}

Picture CaptureScreen(const Rect& screenPixels)
{
    const Rect part = screenPixels.Intersection({{}, TheEngine().Display().PixelSize()});
    if (part.IsEmpty())
        return {};
    const Picture whole = CaptureScreen();
    const auto pixel = [](float position) { return static_cast<int>(std::lround(position)); };
    Picture cut{pixel(part.max.x) - pixel(part.min.x), pixel(part.max.y) - pixel(part.min.y)};
    const int top = whole.height - pixel(part.max.y);
    for (int row = top; row < top + cut.height; ++row) {
        const auto start = whole.pixels.begin() + std::ptrdiff_t{row} * whole.width + pixel(part.min.x);
        cut.pixels.insert(cut.pixels.end(), start, start + cut.width);
    }
    return cut;
}

} // namespace pennaro
