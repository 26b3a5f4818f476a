#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pennaro {

/// Typed text, in any mix of directions, made ready for a text widget: reordered, and with its Arabic letters joined.
struct DisplayOrder {
    struct Place {
        /// Among the displayed characters.
        std::size_t index;
        /// Whether the character is read from its right edge to its left.
        bool rightToLeft;
    };

    std::u32string characters;
    /// For the widget's flag. The first letter decides.
    bool rightToLeft = false;
    /// Where each typed character went.
    std::vector<Place> places;
};

DisplayOrder ToDisplayOrder(std::u32string_view typed);

} // namespace pennaro
