/*
 * Picks a copy of a letter by trying places in order of preference and returning an index into
 * `copies`, not a tile.
 */
#include "gameplay/letters/hint_choice.h"

#include <algorithm>

namespace pennaro {

std::optional<std::size_t> ChooseCopy(std::span<const KeyPlace> copies, std::size_t tile, std::u32string_view answer)
{
    const auto copyAt = [copies](KeyPlace place) {
        const auto found = std::ranges::find(copies, place);
        return found == copies.end() ? std::nullopt : std::optional<std::size_t>(found - copies.begin());
    };
    for (const KeyPlace place : {KeyPlace(tile), KeyPlace()})
        if (const auto copy = copyAt(place))
            return copy;
    // A copy in a tile that wants the same letter stays put: for ANNA and tile 0, a copy standing
    // in tile 3 is passed over.
    for (std::size_t other = 0; other < answer.size(); ++other)
        if (const auto copy = copyAt(other); copy && answer[other] != answer[tile])
            return copy;
    return std::nullopt;
}

} // namespace pennaro
