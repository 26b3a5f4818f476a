#pragma once

#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace pennaro {

/// A step of a frame as far as the finding of moved pixels needs it.
struct PlacedStep {
    /// Equal for steps that set the same pixels wherever they land on whole pixels; 0 for one that depends on more
    /// than where it lands, such as a turned texture.
    std::uint64_t form = 0;
    /// The pixels that it may touch, before the clip.
    SDL_Rect place{};
    SDL_Rect clip{};
    /// Parts of `place` whose pixels it sets whatever lies below, the larger first; they may overlap.
    std::array<SDL_Rect, 2> opaque{};
};

/// Where a frame shows what the last frame showed `by` pixels away: the pixels can be moved there and left alone.
struct MovedPixels {
    SDL_Point by{};
    struct Area {
        SDL_Rect pixels;
        /// The steps from this one on are drawn over the moved pixels, as they were not in the last frame.
        std::size_t drawnOver;
    };
    /// They do not overlap.
    std::vector<Area> areas;
};

/// Finds the runs of steps that moved together by whole pixels, as a list scrolls, and where the pixels that they left
/// in the last frame are still right: over the opaque part of one of them, away from what else was drawn there, in
/// either frame, above it. Into `moved`, which a caller keeps from frame to frame, so that a frame that moves as
/// many things as the last allocates nothing.
void FindMovedPixels(std::span<const PlacedStep> before, std::span<const PlacedStep> now, const SDL_Rect& screen,
                     MovedPixels& moved);

} // namespace pennaro
