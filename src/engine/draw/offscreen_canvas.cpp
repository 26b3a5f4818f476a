/*
 * Draws frames with SDL's software renderer into a surface in memory, whose pixels can then be
 * read back as a picture.
 */
#include "engine/draw/offscreen_canvas.h"

#include "engine/engine.h"
#include "engine/resources/picture_surface.h"

#include <SDL_render.h>

namespace pennaro {
namespace {

SDL_Surface* NewSurface(Vec2 size)
{
    // The casts drop fractions, so 99.9 by 50 makes 99 by 50 pixels; the format keeps no alpha.
    return SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                          SDL_PIXELFORMAT_XRGB8888);
}

} // namespace

// The members must stay declared in this order: the renderer draws on the surface and the painter
// uses both, so the surface is made first and destroyed last.
OffscreenCanvas::OffscreenCanvas(Vec2 pixelSize, SdlPainter::Use use)
    : surface(OwnOrFail(NewSurface(pixelSize), "make an off-screen canvas")),
      renderer(OwnOrFail(SDL_CreateSoftwareRenderer(surface.get()), "draw off the screen")),
      painter(*renderer, use, surface.get())
{
}

void OffscreenCanvas::Paint()
{
    painter.BeginFrame(TheEngine().Display());
    TheEngine().Paint(painter);
    painter.EndFrame();
}

void OffscreenCanvas::Paint(const Transform& toPixels, const std::function<void(Painter&)>& draw)
{
    painter.BeginFrame({static_cast<float>(surface->w), static_cast<float>(surface->h)}, toPixels);
    draw(painter);
    painter.EndFrame();
}

void OffscreenCanvas::Present()
{
    painter.DrawFrame(TheEngine());
}

Picture OffscreenCanvas::Pixels() const
{
    return PictureOf(*surface);
}

} // namespace pennaro
