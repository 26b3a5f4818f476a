/*
 * Wraps a picture's memory as an SDL surface without a copy, and blits a surface into such a
 * wrapper to convert its pixels to ARGB8888.
 */
#include "engine/resources/picture_surface.h"

#include <SDL_surface.h>

namespace pennaro {

SdlOwned<SDL_Surface> SurfaceOver(const Picture& picture)
{
    auto* pixels = const_cast<std::uint32_t*>(picture.pixels.data());
    return OwnOrFail(SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32, picture.width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888),
                     "make a surface");
}

Picture PictureOf(SDL_Surface& surface)
{
    Picture picture{surface.w, surface.h, std::vector<std::uint32_t>(static_cast<std::size_t>(surface.w) * surface.h)};
    // With blending on, half-clear pixels would be mixed with the zeroed target instead of copied.
    // The caller's surface keeps this mode.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, SurfaceOver(picture).get(), nullptr);
    return picture;
}

} // namespace pennaro
