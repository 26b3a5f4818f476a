#pragma once

#include "engine/draw/quad.h"

#include <SDL_rect.h>
#include <SDL_render.h>

namespace pennaro {

/// Layouts put many edges exactly between two pixels, so these round a little past the half.
int Nearest(float position);
SDL_Rect NearestPixels(const Rect& rect);
/// At least one pixel.
int WholePixels(float length);

/// Where a texture of the quad's size lands. The size is rounded apart from the position, so that a moving widget keeps
/// its texture.
SDL_Rect PixelsOf(const Quad& quad);
SDL_RendererFlip Flip(const Quad& quad);
/// Whether the texture is copied pixel for pixel: upright, unmirrored and of the quad's size.
bool IsOneToOne(SDL_Texture& texture, const Quad& quad);
SDL_Rect Grown(const SDL_Rect& rect, int by);

} // namespace pennaro
