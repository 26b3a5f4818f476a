#pragma once

#include "engine/draw/quad.h"

#include <SDL_rect.h>
#include <SDL_render.h>

#include <algorithm>

namespace pennaro {

/// Layouts put many edges exactly between two pixels, so these round a little past the half.
inline int Nearest(float position)
{
    // The least noise would tip an edge between two pixels either way.
    const float shifted = position + 0.51f;
    // The floor, from a truncation toward zero, which is one too high below zero; a frame rounds many edges.
    const int truncated = static_cast<int>(shifted);
    return truncated - static_cast<int>(static_cast<float>(truncated) > shifted);
}
SDL_Rect NearestPixels(const Rect& rect);
/// At least one pixel.
inline int WholePixels(float length)
{
    return std::max(1, Nearest(length));
}

/// Where a texture of the quad's size lands. The size is rounded apart from the position, so that a moving widget keeps
/// its texture.
SDL_Rect PixelsOf(const Quad& quad);
SDL_RendererFlip Flip(const Quad& quad);
/// Whether the texture is copied pixel for pixel: upright, unmirrored and of the quad's size.
bool IsOneToOne(SDL_Texture& texture, const Quad& quad);
SDL_Rect Grown(const SDL_Rect& rect, int by);

} // namespace pennaro
