#pragma once

#include "engine/draw/changed_area.h"
#include "engine/draw/moved_pixels.h"
#include "engine/draw/quad.h"
#include "engine/draw/texture_cache.h"

#include <array>
#include <vector>

struct SDL_Window;

namespace pennaro {

class SoftwareBlender;

/// What widgets draw in a frame, kept until the frame ends. In software only the pixels that differ from the last frame
/// are drawn again, with everything that lies over them, and those that only moved, as a list's rows do when it
/// scrolls, are moved.
class FrameSteps {
public:
    using Texture = TextureCache::Texture;

    explicit FrameSteps(SDL_Renderer& renderer) : renderer(renderer) {}

    /// What a step draws, apart from where: all that recording it again elsewhere takes, without reading its texture.
    struct Form {
        const Texture* texture = nullptr;
        std::uint64_t textureKey = 0;
        /// The modulation of a copy, the colour of a fill.
        Color color;
        /// A copy of the texture pixel for pixel.
        bool isOneToOne = false;
        std::array<OpaqueBox, 2> opaqueBoxes{};
    };

    /// A copy of the texture, or without one a fill of the colour, within the clip in pixels; what it draws.
    Form Record(const Texture* texture, const Quad& quad, Color color, const SDL_Rect& clip);
    /// The same again, where it lands at a quad of the same size and turn.
    void Record(const Form& form, const Quad& quad, const SDL_Rect& clip);
    /// Draws the recorded steps on a screen of this size where they may differ from the last frame's, or everywhere.
    void Draw(Vec2 screenSize, const SoftwareBlender* blender, bool drawsPart);
    /// Sends what the last frame drew in software to the window.
    void ShowChanges(SDL_Window& window) const;

private:
    struct Step {
        const Texture* texture;
        Quad quad;
        Color color;
        bool isOneToOne;
        PlacedStep placed;
        DrawnStep drawn;
    };

    /// The pixels of an area as the first steps of a frame left them.
    struct Kept {
        SDL_Rect area{};
        std::size_t steps = 0;
        /// Of the looks of those steps.
        std::uint64_t looks = 0;
        std::vector<std::uint32_t> pixels;
    };

    /// Draws one area of the frame, where its first steps are those of the frame before.
    void DrawArea(SDL_Rect& area, std::size_t stillSteps);
    /// Whether the kept pixels are still those of the first steps of this frame.
    bool IsKeptAsItLooks() const;
    /// Whether the pixels kept of the first steps serve all of the area.
    bool KeptServes(const SDL_Rect& area, std::size_t stillSteps) const;
    /// What moved as a whole since the last frame, into `moved`, where the kept pixels, or none, serve all that
    /// changed.
    void FindMoved(std::span<const PlacedStep> placed, std::size_t stillSteps, const SDL_Rect& screen);
    /// Draws an area of the frame around the pixels moved into it, and what lies over those.
    void DrawAround(const SDL_Rect& area, std::size_t stillSteps);
    /// A step, and what of an area it may touch.
    struct Reaching {
        const Step* step;
        SDL_Rect bounds;
    };
    /// Those from `first` on that may touch the area, in order, into `reaching`: a list of what an area's many pieces
    /// look through.
    void FindStepsReaching(std::size_t first, const SDL_Rect& area);
    void Replay(std::size_t first, std::size_t end, const SDL_Rect& area);
    void Replay(const Step& step, const SDL_Rect& area);
    std::uint64_t LooksOf(std::size_t steps) const;
    /// Turns an area black, unless the first step drawn there hides all of it.
    void ClearUnder(const SDL_Rect& area);
    static SDL_Rect OpaquePart(const Step& step);
    void Fill(const Quad& quad, Color color, const SDL_Rect& clip);
    void Copy(const Texture& texture, const Quad& quad, Color modulation, bool isOneToOne, const SDL_Rect& clip);

    SDL_Renderer& renderer;
    const SoftwareBlender* blender = nullptr;
    std::vector<Step> now;
    /// Those of the last frame, which the screen still shows.
    std::vector<DrawnStep> shown;
    std::vector<PlacedStep> shownPlaces;
    /// The pixels that the last frame drew, and what of them it moved. Kept from frame to frame, as the lists below
    /// are.
    std::vector<SDL_Rect> changed;
    MovedPixels moved;
    /// In software, what does not move under what does is drawn once and then copied.
    Kept kept;
    /// Kept from frame to frame, so that a frame that moves the same things again allocates nothing.
    std::vector<DrawnStep> spareDrawn;
    std::vector<PlacedStep> sparePlaces;
    std::vector<SDL_Rect> movedAreas;
    std::vector<SDL_Rect> pieces;
    std::vector<Reaching> reaching;
};

} // namespace pennaro
