/*
 * Turns typed text into the order in which a widget lays it out, using FriBidi. The first letter
 * of the whole text sets one base direction, then each line is reordered by itself and appended,
 * together with a record of where its characters went.
 */
#include "engine/text/display_order.h"

#include <fribidi.h>

#include <algorithm>

namespace pennaro {
namespace {

bool BeginsRightToLeft(std::u32string_view text)
{
    for (const char32_t character : text)
        if (const FriBidiCharType type = fribidi_get_bidi_type(character); FRIBIDI_IS_LETTER(type))
            return FRIBIDI_IS_RTL(type);
    // Digits and punctuation are no letters, so text such as "12:30" counts as left to right.
    return false;
}

void AppendParagraph(std::u32string_view paragraph, DisplayOrder& order)
{
    const std::vector<FriBidiChar> logical(paragraph.begin(), paragraph.end());
    const std::size_t length = logical.size();
    std::vector<FriBidiChar> visual(length);
    std::vector<FriBidiStrIndex> positions(length);
    std::vector<FriBidiLevel> levels(length);
    FriBidiParType direction = order.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (length == 0 || !fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(length), &direction, visual.data(),
                                        positions.data(), nullptr, levels.data()))
        return;

    // FriBidi lists the characters from the left, and a right-to-left widget takes them from the right.
    if (order.rightToLeft)
        std::ranges::reverse(visual);
    for (std::size_t index = 0; index < length; ++index) {
        const auto fromLeft = static_cast<std::size_t>(positions[index]);
        // Counts from the right edge for a right-to-left widget: of 5 characters, the one with 4
        // to its left gets place 0.
        const std::size_t place = order.rightToLeft ? length - 1 - fromLeft : fromLeft;
        // The paragraph's characters are appended only after this loop, so the size is still the
        // paragraph's start.
        order.places.push_back({order.characters.size() + place, FRIBIDI_LEVEL_IS_RTL(levels[index]) != 0});
    }
    order.characters.append(visual.begin(), visual.end());
}

} // namespace

DisplayOrder ToDisplayOrder(std::u32string_view typed)
{
    DisplayOrder order{.rightToLeft = BeginsRightToLeft(typed)};
    for (std::size_t end = typed.find(U'\n'); end != std::u32string_view::npos; end = typed.find(U'\n')) {
        AppendParagraph(typed.substr(0, end), order);
        // The line break gets a place too, which keeps the indexes of places in step with the
        // typed text.
        order.places.push_back({order.characters.size(), order.rightToLeft});
        order.characters += U'\n';
        typed.remove_prefix(end + 1);
    }
    AppendParagraph(typed, order);
    return order;
}

} // namespace pennaro
