#pragma once

#include <SDL_rect.h>

#include <algorithm>
#include <vector>

namespace pennaro {

/// Whether the two share a pixel, as SDL's own test tells, without a call into the library for each of the many steps
/// and pieces of a frame.
inline bool Overlaps(const SDL_Rect& one, const SDL_Rect& other)
{
    return std::max(one.x, other.x) < std::min(one.x + one.w, other.x + other.w) &&
           std::max(one.y, other.y) < std::min(one.y + one.h, other.y + other.h);
}

/// Takes a hole out of a set of rectangles that do not overlap, leaving at most four pieces of each in its place.
void CutOut(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole);
SDL_Rect Moved(SDL_Rect rect, SDL_Point by);

/// All zero where they share no pixel. Inline, as `Overlaps` is.
inline SDL_Rect Intersection(const SDL_Rect& one, const SDL_Rect& other)
{
    const int left = std::max(one.x, other.x);
    const int top = std::max(one.y, other.y);
    const int right = std::min(one.x + one.w, other.x + other.w);
    const int bottom = std::min(one.y + one.h, other.y + other.h);
    return left < right && top < bottom ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);

} // namespace pennaro
