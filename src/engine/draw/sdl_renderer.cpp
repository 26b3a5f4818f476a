#include "engine/draw/sdl_renderer.h"

#include <SDL_render.h>

namespace pennaro {

bool IsSoftware(SDL_Renderer& renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlOwned<SDL_Texture> NewTexture(SDL_Renderer& renderer, int width, int height)
{
    // On a GPU a streaming texture would keep a second copy of its pixels.
    const auto access = IsSoftware(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    return OwnOrFail(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height), "make a texture");
}

} // namespace pennaro
