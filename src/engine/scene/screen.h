#pragma once

#include "engine/core/geometry.h"
#include "engine/core/signal.h"

namespace pennaro {

class Node;

/// The pixels that the canvas is drawn on. Screen coordinates start at the bottom-left corner, y up.
class Screen {
public:
    Screen(Node& canvas, Vec2 pixelSize);

    Vec2 PixelSize() const { return pixelSize; }
    void Resize(Vec2 newPixelSize);
    /// Where controls belong: all of a phone-shaped window, or a phone-shaped column in the middle of a wider one.
    Rect SafeArea() const;

    /// Pixels to a canvas unit.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float factor);
    /// The canvas units in one world unit, a tenth of the canvas height.
    float WorldUnit() const { return pixelSize.y / scaleFactor / 10; }
    Transform CanvasToScreen() const { return Transform::From(pixelSize / 2, {scaleFactor, scaleFactor}, 0); }

    Signal<> resized;

private:
    Node& canvas;
    Vec2 pixelSize;
    float scaleFactor = 1;
};

} // namespace pennaro
