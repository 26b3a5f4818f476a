/*
 * Works out scales and anchors from the screen's size, letting width or height decide by whether
 * the screen is taller than 16 to 9. CanvasAdjust sets the scale factor that ResizeTexture divides
 * by, so the canvas has to be adjusted before a picture is sized. CanvasAdjust and SafeAreaFiltter
 * follow the resized signal, while ResizeTexture recomputes in Arrange.
 */
#include "shell/widgets/screen_fit.h"

#include "data/game_consts.h"
#include "engine/engine.h"
#include "engine/scene/screen.h"

namespace pennaro {
namespace {

constexpr Vec2 kReference{GameConsts::REFERENCE_RESOLUTION_WIDTH, GameConsts::REFERENCE_RESOLUTION_HEIGHT};

bool IsTallerThanReference(Vec2 size)
{
    return size.y / size.x > 1.7777778f;
}

} // namespace

CanvasAdjust::CanvasAdjust(Binding& binding) : Component(binding)
{
    TheEngine().Display().resized.Connect(*this, CalculateCanvas);
    CalculateCanvas();
}

void CanvasAdjust::CalculateCanvas()
{
    Screen& screen = TheEngine().Display();
    const Vec2 size = screen.PixelSize();
    // A screen of 1080 by 2400 has a ratio of 2.22, so its width decides; at 1536 by 2048 the
    // ratio is 1.33, and the height of the safe area does.
    screen.SetScaleFactor(IsTallerThanReference(size) ? size.x / kReference.x
                                                      : screen.SafeArea().Size().y / kReference.y);
}

void ResizeTexture::SetResizeTexture()
{
    const Screen& screen = TheEngine().Display();
    // The screen in canvas units, as a share of the reference on each axis. With a 9 to 16
    // reference, 1080 by 2400 gives 1 across and 1.25 down, and the picture needs 1.25 to cover
    // it.
    const Vec2 share = screen.PixelSize() / screen.ScaleFactor() / kReference;
    node.SetScale(IsTallerThanReference(screen.PixelSize()) ? share.y : share.x);
}

SafeAreaFiltter::SafeAreaFiltter(Binding& binding) : Component(binding)
{
    TheEngine().Display().resized.Connect(*this, &SafeAreaFiltter::SetSafeArea);
    SetSafeArea();
}

void SafeAreaFiltter::SetSafeArea()
{
    const Screen& screen = TheEngine().Display();
    node.SetAnchors(screen.SafeArea().min / screen.PixelSize(), screen.SafeArea().max / screen.PixelSize());
}

} // namespace pennaro
