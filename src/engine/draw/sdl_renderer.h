#pragma once

#include "engine/core/sdl_owned.h"

namespace pennaro {

bool IsSoftware(SDL_Renderer& renderer);

/// A blank texture in the pixel format of a Picture. A software renderer's can be locked to read and write its pixels.
SdlOwned<SDL_Texture> NewTexture(SDL_Renderer& renderer, int width, int height);

} // namespace pennaro
