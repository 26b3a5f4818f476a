#pragma once

#include "engine/draw/painter.h"
#include "engine/draw/software_blender.h"
#include "engine/draw/texture_cache.h"

namespace pennaro {

class Engine;
class Screen;
struct Quad;

/// Paints with an SDL renderer, on the GPU or in software.
///
/// Artwork at rest is rendered once at its real pixel size and tint, and then copied one to one on whole pixels. While
/// its scale or tint changes, an untinted texture of its unscaled size is stretched and modulated instead. A screen
/// with many new pictures gets them over a few frames, while it fades in.
class SdlPainter : public Painter {
public:
    /// A still picture has no next frame in which to sharpen, so everything in it counts as resting.
    enum class Use { animation, still };

    /// `offscreen` is what the renderer draws on, if that is not a window.
    SdlPainter(SDL_Renderer& renderer, Use use, SDL_Surface* offscreen = nullptr)
        : renderer(renderer), offscreen(offscreen), use(use), textures(renderer)
    {
    }

    /// Draws the engine's frame, and asks for another if that would be sharper.
    void DrawFrame(Engine& engine);

    void BeginFrame(const Screen& screen);
    void Draw(const Artwork& artwork, const Rect& area, const Placement& placement) override;
    void Fill(Color color, const Rect& area, const Placement& placement) override;
    void EndFrame();

    /// Whether the last frame held a stand-in or left something out, which a further frame would mend.
    bool CanSharpen() const { return isUnfinished; }
    std::size_t TextureBytes() const { return textures.Bytes(); }

private:
    using Texture = TextureCache::Texture;

    /// Clears the screen before the first thing that is drawn on it, unless that thing hides all of it.
    void ClearUnder(const SDL_Rect& opaqueArea);
    /// Sets the clip for a quad; false when nothing of it would show.
    bool ClipFor(const Quad& quad, const Placement& placement);
    bool WasDrawn(std::uint64_t keyOrLook) const;
    bool IsAtRest(const Artwork& artwork, std::uint64_t look, bool isUnscaled) const;
    const Texture& TextureOf(const Artwork& artwork, Vec2 size, Color tint);
    /// Whether a new texture of this size fits in what is left of the frame's time for textures.
    bool CanAfford(Vec2 size) const;
    void Copy(const Texture& texture, const Quad& quad, Color modulation);

    SDL_Renderer& renderer;
    SDL_Surface* offscreen;
    Use use;
    TextureCache textures;
    std::optional<SoftwareBlender> blender;
    Transform canvasToPixels;
    Vec2 screenSize;
    /// The keys and the looks of the artwork drawn in this frame, and in the one before (sorted).
    std::vector<std::uint64_t> drawnNow;
    std::vector<std::uint64_t> drawnBefore;
    /// For making textures in this frame.
    double secondsLeft = 0;
    bool hasMadeTextures = false;
    /// What the textures made lately cost, by their pixels.
    double secondsPerPixel = 0;
    bool isUnfinished = false;
    bool isCleared = false;
};

} // namespace pennaro
