#pragma once

#include "engine/core/sdl_owned.h"

struct SDL_Color;

namespace pennaro {

struct Quad;

/// Draws turned textures for the software renderer. SDL's own way is several times slower, and rounds each texture's
/// position by itself, so that the pieces of a turning wheel tremble against each other.
class SoftwareTurner {
public:
    explicit SoftwareTurner(SDL_Renderer& renderer) : renderer(renderer) {}

    /// Draws within the renderer's clip. The texture must come from NewTexture.
    void Draw(SDL_Texture& texture, const Quad& quad, SDL_Color modulation);

private:
    SDL_Texture& Sheet(int width, int height);

    SDL_Renderer& renderer;
    /// Where the turned pixels are put together before they are blended onto the screen.
    SdlOwned<SDL_Texture> sheet;
    int sheetWidth = 0;
    int sheetHeight = 0;
};

} // namespace pennaro
