#include "engine/draw/rect_pieces.h"

namespace pennaro {

void CutOut(std::vector<SDL_Rect>& pieces, const SDL_Rect& hole)
{
    // The pieces of a piece that is cut go to the end, where they are passed over, as they lie outside the hole.
    for (std::size_t index = 0; index < pieces.size();) {
        if (!Overlaps(pieces[index], hole)) {
            ++index;
            continue;
        }
        const SDL_Rect piece = pieces[index];
        pieces[index] = pieces.back();
        pieces.pop_back();
        const int top = std::max(piece.y, hole.y);
        const int bottom = std::min(piece.y + piece.h, hole.y + hole.h);
        const int left = std::max(piece.x, hole.x);
        const int right = std::min(piece.x + piece.w, hole.x + hole.w);
        // Above and below the hole across the whole piece, then beside it.
        const SDL_Rect around[] = {
            {piece.x, piece.y, piece.w, top - piece.y},
            {piece.x, bottom, piece.w, piece.y + piece.h - bottom},
            {piece.x, top, left - piece.x, bottom - top},
            {right, top, piece.x + piece.w - right, bottom - top},
        };
        for (const SDL_Rect& part : around)
            if (part.w > 0 && part.h > 0)
                pieces.push_back(part);
    }
}

SDL_Rect Moved(SDL_Rect rect, SDL_Point by)
{
    return {rect.x + by.x, rect.y + by.y, rect.w, rect.h};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

} // namespace pennaro
