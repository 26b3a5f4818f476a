/*
 * Keeps the canvas sized so that its units times the scale factor give pixels; a factor must
 * therefore not be zero.
 */
#include "engine/scene/screen.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace pennaro {

Screen::Screen(Node& canvas, Vec2 pixelSize) : canvas(canvas), pixelSize(pixelSize)
{
    canvas.SetSize(pixelSize);
}

void Screen::Resize(Vec2 newPixelSize)
{
    if (std::exchange(pixelSize, newPixelSize) == newPixelSize)
        return;
    SetScaleFactor(scaleFactor);
    resized.Emit();
}

Rect Screen::SafeArea() const
{
    constexpr float kWidestShape = 9.0f / 16;
    // At 1200 by 1600 the widest shape is 900, so 150 goes on each side; narrower screens get 0.
    const float margin = std::max(0.0f, (pixelSize.x - pixelSize.y * kWidestShape) / 2);
    return {{margin, 0}, {pixelSize.x - margin, pixelSize.y}};
}

void Screen::SetScaleFactor(float factor)
{
    canvas.Change(scaleFactor, factor);
    canvas.SetSize(pixelSize / factor);
}

} // namespace pennaro
