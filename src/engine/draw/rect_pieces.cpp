#include "engine/draw/rect_pieces.h"

namespace pennaro {

void CutOut(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole)
{
    std::vector<SDL_Rect> kept;
    kept.reserve(pieces.size());
    for (const SDL_Rect& piece : pieces) {
        SDL_Rect overlap{};
        if (!SDL_IntersectRect(&piece, &hole, &overlap)) {
            kept.push_back(piece);
            continue;
        }
        // Above and below the hole across the whole piece, then beside it.
        const int bottom = piece.y + piece.h;
        const int overlapBottom = overlap.y + overlap.h;
        const SDL_Rect around[] = {
            {piece.x, piece.y, piece.w, overlap.y - piece.y},
            {piece.x, overlapBottom, piece.w, bottom - overlapBottom},
            {piece.x, overlap.y, overlap.x - piece.x, overlap.h},
            {overlap.x + overlap.w, overlap.y, piece.x + piece.w - overlap.x - overlap.w, overlap.h},
        };
        for (const SDL_Rect& part : around)
            if (!SDL_RectEmpty(&part))
                kept.push_back(part);
    }
    pieces = std::move(kept);
}

std::vector<SDL_Rect> PiecesOutside(const SDL_Rect& area, std::span<const SDL_Rect> holes)
{
    std::vector<SDL_Rect> pieces;
    if (!SDL_RectEmpty(&area))
        pieces.push_back(area);
    for (const SDL_Rect& hole : holes)
        CutOut(pieces, hole);
    return pieces;
}

SDL_Rect Moved(SDL_Rect rect, SDL_Point by)
{
    return {rect.x + by.x, rect.y + by.y, rect.w, rect.h};
}

} // namespace pennaro
