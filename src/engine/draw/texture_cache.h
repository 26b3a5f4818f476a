#pragma once

#include "engine/core/color.h"
#include "engine/core/sdl_owned.h"
#include "engine/draw/software_blender.h"
#include "engine/resources/picture.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace pennaro {

/// The textures of one renderer, by key, within a memory budget.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : renderer(renderer) {}

    struct Texture {
        SdlOwned<SDL_Texture> handle;
        bool isOpaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        std::uint64_t key = 0;
        /// How far from its centre, in its pixels, lies the farthest one that is not clear.
        float filledRadius = 0;
        /// Of a texture that is not opaque, where each row is opaque and where it is clear.
        std::vector<RowRuns> rowRuns;
        /// Two large rectangles of its pixels that are all opaque, the larger first, chosen to leave few rows with
        /// pixels outside them. Of a box with rounded corners they are a tall one and a wide one, which leave only the
        /// corners. Either may be empty.
        std::array<OpaqueBox, 2> opaqueBoxes;
    };

    /// Null when there is none. Finding one counts as using it in this frame.
    const Texture* Find(std::uint64_t key);
    /// Counts a texture of the last frame as used in this one too, without finding it: it is kept until the frame ends.
    void UseAgain(std::uint64_t key) { usedAgain.push_back(key); }
    /// Multiplies the tint into the pixels, which spares the software renderer doing so in every frame.
    const Texture& Add(std::uint64_t key, Picture picture, Color tint);
    /// Drops the textures that were used longest ago until the rest fit, but none of this frame's.
    void EndFrame(std::size_t budgetBytes);

    std::size_t Bytes() const { return bytes; }

private:
    SDL_Renderer& renderer;
    std::unordered_map<std::uint64_t, Texture> textures;
    std::size_t bytes = 0;
    std::uint64_t frame = 0;
    /// Noted as used only where textures must be dropped, as only that asks which were.
    std::vector<std::uint64_t> usedAgain;
};

} // namespace pennaro
