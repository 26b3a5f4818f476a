/*
 * Turns rectangles and quads at fractional positions into whole pixels for SDL, and tells whether
 * a texture would be copied there unscaled.
 */
#include "engine/draw/whole_pixels.h"

namespace pennaro {

SDL_Rect NearestPixels(const Rect& rect)
{
    const SDL_Point corner{Nearest(rect.min.x), Nearest(rect.min.y)};
    // The edges are rounded, not the size, so rectangles that share an edge still meet: 0.3 to 1.6
    // becomes 0 to 2, two pixels wide though only 1.3 long.
    return {corner.x, corner.y, Nearest(rect.max.x) - corner.x, Nearest(rect.max.y) - corner.y};
}

SDL_Rect PixelsOf(const Quad& quad)
{
    const Vec2 corner = quad.reach.Centre() - quad.size / 2;
    return {Nearest(corner.x), Nearest(corner.y), WholePixels(quad.size.x), WholePixels(quad.size.y)};
}

SDL_RendererFlip Flip(const Quad& quad)
{
    return static_cast<SDL_RendererFlip>((quad.mirroredAcross ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                         (quad.mirroredDown ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
}

bool IsOneToOne(SDL_Texture& texture, const Quad& quad)
{
    SDL_Point size{};
    SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y);
    // Rounds the size as PixelsOf does, so a match means no scaling there.
    return !quad.IsTurned() && Flip(quad) == SDL_FLIP_NONE && size.x == WholePixels(quad.size.x) &&
           size.y == WholePixels(quad.size.y);
}

SDL_Rect Grown(const SDL_Rect& rect, int by)
{
    return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by};
}

} // namespace pennaro
