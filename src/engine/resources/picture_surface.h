#pragma once

#include "engine/core/sdl_owned.h"
#include "engine/resources/picture.h"

namespace pennaro {

/// The picture's own pixels as SDL sees them; the picture must outlive the surface.
SdlOwned<SDL_Surface> SurfaceOver(const Picture& picture);
Picture PictureOf(SDL_Surface& surface);

} // namespace pennaro
