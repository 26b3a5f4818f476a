#pragma once

#include "engine/draw/painter.h"
#include "engine/draw/software_blender.h"
#include "engine/draw/texture_cache.h"

#include <utility>

namespace pennaro {

class Engine;
class FrameSteps;
class NodeDraws;
class PictureWorker;
class RepeatedDraws;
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
    SdlPainter(SDL_Renderer& renderer, Use use, SDL_Surface* offscreen = nullptr);
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;
    ~SdlPainter() override;

    /// Has the pixels of new textures made on another thread where their artwork allows, and shows each picture once
    /// its texture is ready.
    void PrepareElsewhere();

    /// Draws the engine's frame, and asks for another if that would be sharper.
    void DrawFrame(Engine& engine);

    void BeginFrame(const Screen& screen);
    /// Begins a frame on pixels of this size, to which `toPixels` leads from the coordinates that things are drawn in.
    void BeginFrame(Vec2 pixelSize, const Transform& toPixels);
    void Draw(const Artwork& artwork, const Rect& area, const Placement& placement) override;
    void DrawWithin(const Artwork& artwork, const Rect& area, const Rect& within, const Placement& placement) override;
    void Fill(Color color, const Rect& area, const Placement& placement) override;
    /// A still picture makes nothing ahead, as it has no later frame to use it in.
    bool Prepare(const Artwork& artwork, const Rect& area, const Placement& placement) override;
    bool DrawAgain(const WalkedNode& node, const Placement& placement) override;
    void BeginNode(const WalkedNode& node, const Placement& placement) override;
    void EndNode(bool drawsAlike) override;
    void EndFrame();

    /// The size of the texture that an area is drawn from, where `toPixels` leads from its coordinates.
    static std::pair<int, int> TexturePixels(const Rect& area, const Transform& toPixels);

    /// Whether the last frame held a stand-in or left something out, which a further frame would mend.
    bool CanSharpen() const { return isUnfinished; }
    /// Sends what the last frame drew in software to the window.
    void ShowChanges(SDL_Window& window) const;
    /// Has the next frame drawn whole, as what was shown may have been lost.
    void ForgetShownPixels() { isExposed = true; }
    std::size_t TextureBytes() const { return textures.Bytes(); }

private:
    using Texture = TextureCache::Texture;

    /// Draws artwork at rest as the same draw of the last frame did, if it asks the same and its texture is at hand.
    bool DrawAsBefore(const Artwork& artwork, const Rect& area, const Placement& placement);
    /// Draws a texture of the artwork at rest, and keeps that for drawing its node again.
    void DrawSharp(const Texture& texture, std::uint64_t artwork, std::uint64_t look, const Rect& area,
                   const Placement& placement, const Quad& quad, const SDL_Rect& clip);
    /// The clip for a quad in pixels; empty when nothing of it would show.
    SDL_Rect ClipFor(const Quad& quad, const Placement& placement) const;
    bool WasDrawn(std::uint64_t keyOrLook);
    bool IsAtRest(const Artwork& artwork, std::uint64_t look, bool isUnscaled);
    /// Null while a worker still makes its pixels.
    const Texture* TextureOf(const Artwork& artwork, Vec2 size, Color tint);
    /// Whether a new texture of this size fits in what is left of the frame's time for textures.
    bool CanAfford(Vec2 size) const;

    SDL_Renderer& renderer;
    SDL_Surface* offscreen;
    Use use;
    TextureCache textures;
    std::optional<SoftwareBlender> blender;
    Transform canvasToPixels;
    Vec2 screenSize;
    /// The keys and the looks of the artwork drawn in this frame, and in the one before.
    std::vector<std::uint64_t> drawnNow;
    std::vector<std::uint64_t> drawnBefore;
    bool isBeforeSorted = false;
    /// For making textures in this frame.
    double secondsLeft = 0;
    bool hasMadeTextures = false;
    /// What the textures made lately cost, by their pixels.
    double secondsPerPixel = 0;
    bool isUnfinished = false;
    std::unique_ptr<FrameSteps> steps;
    std::unique_ptr<PictureWorker> worker;
    std::unique_ptr<RepeatedDraws> repeated;
    std::unique_ptr<NodeDraws> nodeDraws;
    /// The clip of its own of the draw being made, in its node's coordinates, for drawing the node again where it
    /// moves.
    std::optional<Rect> within;
    bool drawsPart = false;
    bool isExposed = false;
};

} // namespace pennaro
