#pragma once

#include <string>
#include <string_view>

namespace pennaro {

inline constexpr char32_t kRowBreak = U'|';
inline constexpr int kOneRow = -1;

/// An answer as its rows of tiles show it.
struct SplitString {
    /// Of the space at which the second row begins.
    int splitIndex = kOneRow;
    /// The whole answer, with kRowBreak in place of that space.
    std::u32string formatedStr;
    /// Only the letters.
    std::u32string cleanStr;
};

// Where an answer of so many words breaks.
namespace ColorLetterGame {

/// Between the words, unless they are short.
SplitString Place2Word(std::u32string_view str);
/// The middle word joins the shorter of its neighbours.
SplitString Place3Word(std::u32string_view str);
SplitString Place4Word(std::u32string_view str);

} // namespace ColorLetterGame

} // namespace pennaro
