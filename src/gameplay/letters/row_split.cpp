/*
 * Turns an answer into its rows by putting a break in front of the chosen space and then dropping
 * that space. `cleanStr` is left empty here.
 */
#include "gameplay/letters/row_split.h"

namespace pennaro::ColorLetterGame {
namespace {

constexpr std::size_t kShortestToBreak = 10;

std::size_t SecondSpace(std::u32string_view str)
{
    return str.find(U' ', str.find(U' ') + 1);
}

/// The space that follows a break is not shown.
std::u32string CloseUpBreaks(std::u32string text)
{
    for (auto at = text.find(U"| "); at != std::u32string::npos; at = text.find(U"| ", at + 1))
        text.erase(at + 1, 1);
    return text;
}

SplitString BreakAt(std::u32string_view str, std::size_t space)
{
    // For ALPHA BRAVO and space 5 this gives ALPHA|BRAVO with a split index of 5.
    return {static_cast<int>(space), CloseUpBreaks(std::u32string(str).insert(space, 1, kRowBreak)), {}};
}

} // namespace

SplitString Place2Word(std::u32string_view str)
{
    const std::size_t space = str.find(U' ');
    if (str.size() >= kShortestToBreak && space > 0)
        return BreakAt(str, space);
    return {kOneRow, CloseUpBreaks(std::u32string(str)), {}};
}

SplitString Place3Word(std::u32string_view str)
{
    const std::size_t firstLength = str.find(U' ');
    // ONE TWO THREE has end words of 3 and 5 letters, so it breaks at the second space: ONE
    // TWO|THREE. Equal lengths break at the first.
    const std::size_t lastLength = str.size() - SecondSpace(str) - 1;
    return BreakAt(str, firstLength < lastLength ? SecondSpace(str) : firstLength);
}

SplitString Place4Word(std::u32string_view str)
{
    return BreakAt(str, SecondSpace(str));
}

} // namespace pennaro::ColorLetterGame
