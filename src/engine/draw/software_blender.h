#pragma once

#include "engine/core/sdl_owned.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct SDL_Color;
struct SDL_Point;
struct SDL_Rect;

namespace pennaro {

struct Quad;

/// Of a row of a texture: the longest run of pixels that are all opaque, from `first` to before `end`, and the run that
/// holds every pixel that is not clear, from `seenFirst` to before `seenEnd`.
struct RowRuns {
    int first = 0;
    int end = 0;
    int seenFirst = 0;
    int seenEnd = 0;
};

/// A rectangle of a texture's pixels, all of them opaque.
struct OpaqueBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Blends straight into the pixels of a software renderer, within the clip that each draw is given: setting the
/// renderer's own clip for each of the many small pieces of a frame would cost more than drawing some of them.
///
/// SDL's own ways to fade, stretch and turn are several times slower. They also round each texture's position by
/// itself, so that the pieces of a turning wheel tremble against each other.
class SoftwareBlender {
public:
    /// None for a GPU, and for pixels of an unusual format. It is good until the window's size changes.
    static std::optional<SoftwareBlender> For(SDL_Renderer& renderer, SDL_Surface* offscreen);

    void Fill(SDL_Color color, const SDL_Rect& area) const;
    /// One to one: the area has the texture's size. An opaque texture's rows are copied as they are, since the pixels
    /// of both have the same layout and the window ignores the alpha byte.
    void Replace(SDL_Texture& texture, const SDL_Rect& area, const SDL_Rect& clip) const;
    /// One to one: the area has the texture's size. Laying clear pixels over leaves what lies below, so those outside
    /// each row's seen run are passed over; and unless the modulation changes them, the pixels of its opaque run are
    /// copied as they are, which is what laying them over would come to. Without runs, every pixel is laid over.
    void Copy(SDL_Texture& texture, std::span<const RowRuns> rows, const SDL_Rect& area, SDL_Color modulation,
              const SDL_Rect& clip) const;
    /// Beyond `filledRadius` from its centre, in its own pixels, the texture is clear, and is not sampled.
    void Warp(SDL_Texture& texture, float filledRadius, const Quad& quad, SDL_Color modulation,
              const SDL_Rect& clip) const;

    /// Moves the pixels of each area from `by` pixels back, along a row or a column, reading each of them before any
    /// is written over. The areas do not overlap, and they and where they come from lie on the screen.
    void Move(std::span<const SDL_Rect> areas, SDL_Point by) const;

    /// The pixels of an area, row by row, into a list that keeps its memory from one call to the next: a list of the
    /// whole screen's would otherwise be allocated and cleared before each copy.
    void Pixels(const SDL_Rect& area, std::vector<std::uint32_t>& pixels) const;
    /// Puts back what `Pixels` gave of a larger area.
    void PutBack(const std::vector<std::uint32_t>& pixels, const SDL_Rect& of, const SDL_Rect& area) const;

private:
    SoftwareBlender(SDL_Renderer& renderer, SDL_Surface& target) : renderer(&renderer), target(&target) {}

    /// Gives the part of an area that may be drawn on, once the renderer has drawn what it still had queued.
    SDL_Rect Claim(const SDL_Rect& area, const SDL_Rect& clip) const;
    SDL_Rect Claim(const SDL_Rect& area) const;
    std::uint32_t* At(int x, int y) const;
    /// From a pixel to the one below it.
    std::ptrdiff_t Stride() const;

    SDL_Renderer* renderer;
    SDL_Surface* target;
};

} // namespace pennaro
