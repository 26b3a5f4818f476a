#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// Scales the canvas so that the reference resolution just fits the screen.
class CanvasAdjust : public Component {
public:
    explicit CanvasAdjust(Binding& binding);

    static void CalculateCanvas();
};

/// Scales a picture of the reference resolution so that it covers the screen.
class ResizeTexture : public Component {
public:
    using Component::Component;

    void SetResizeTexture();
    void Arrange() override { SetResizeTexture(); }
};

/// Fits its node to the screen's safe area.
class SafeAreaFiltter : public Component {
public:
    explicit SafeAreaFiltter(Binding& binding);

    void SetSafeArea();
};

} // namespace pennaro
