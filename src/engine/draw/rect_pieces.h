#pragma once

#include <SDL_rect.h>

#include <span>
#include <vector>

namespace pennaro {

/// Takes a hole out of a set of rectangles that do not overlap, leaving at most four pieces of each in its place.
void CutOut(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole);
/// What of an area lies outside all the holes, in rectangles that do not overlap.
std::vector<SDL_Rect> PiecesOutside(const SDL_Rect& area, std::span<const SDL_Rect> holes);
SDL_Rect Moved(SDL_Rect rect, SDL_Point by);

} // namespace pennaro
