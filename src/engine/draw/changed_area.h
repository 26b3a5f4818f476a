#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <span>
#include <vector>

namespace pennaro {

/// One step of drawing a frame: what it looks like, and the pixels that it may touch.
struct DrawnStep {
    /// Equal for steps that set the same pixels in the same way.
    std::uint64_t look;
    SDL_Rect bounds;
};

/// The pixels that can differ between two frames drawn by these steps, in a few rectangles.
///
/// A step of the one frame that is matched by an equal step of the other, in the same order among the matched ones,
/// leaves its pixels alone; all others mark theirs. A pixel outside the marks is set by the same steps in the same
/// order in both frames. Into `marks`, which a caller keeps from frame to frame, so that a frame allocates nothing.
void ChangedArea(std::span<const DrawnStep> before, std::span<const DrawnStep> now, std::vector<SDL_Rect>& marks);

} // namespace pennaro
