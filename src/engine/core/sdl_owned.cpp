/*
 * Pairs each SDL type with the call that frees it, for SdlOwned, and turns SDL's last error into
 * an exception.
 */
#include "engine/core/sdl_owned.h"

#include <SDL_render.h>
#include <fmt/core.h>

#include <stdexcept>

namespace pennaro {

void SdlDeleter::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

void FailWithSdlError(const char* action)
{
    // SDL keeps only its latest message, so no other SDL call should come between the failure and
    // this.
    throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

} // namespace pennaro
