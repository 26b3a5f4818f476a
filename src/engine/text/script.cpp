/*
 * Sorts characters by looking them up in tables of code point ranges, both ends included. What no
 * script table claims counts as Latin, and so does an empty text.
 */
#include "engine/text/script.h"

#include <algorithm>
#include <span>

namespace pennaro {
namespace {

struct Block {
    char32_t first;
    char32_t last;
};

constexpr Block kHebrew[] = {{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}};
// The last range stops short of 0xFEFF, an invisible mark that would otherwise make a text
// beginning with it Arabic.
constexpr Block kArabic[] = {{0x0600, 0x06FF}, {0x0750, 0x077F}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFC}};
constexpr Block kJapanese[] = {{0x3000, 0x30FF}, {0x3400, 0x9FFF}, {0xFF00, 0xFFEF}};
constexpr Block kHiragana[] = {{0x3041, 0x309F}};
constexpr Block kInvisible[] = {{0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x200B, 0x200F},
                                {0x2028, 0x202E}, {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}};

bool IsIn(std::span<const Block> blocks, char32_t character)
{
    return std::ranges::any_of(blocks,
                               [=](Block block) { return block.first <= character && character <= block.last; });
}

} // namespace

Script ScriptOf(char32_t character)
{
    // A shortcut past the tables for common text. It holds only while the first Hebrew block
    // starts lower than every other script block.
    if (character < kHebrew[0].first)
        return Script::latin;
    if (IsIn(kHebrew, character))
        return Script::hebrew;
    if (IsIn(kArabic, character))
        return Script::arabic;
    return IsIn(kJapanese, character) ? Script::japanese : Script::latin;
}

Script ScriptOf(std::u32string_view text)
{
    for (const char32_t character : text)
        if (const Script script = ScriptOf(character); script != Script::latin)
            return script;
    return Script::latin;
}

bool IsHiragana(char32_t character)
{
    return IsIn(kHiragana, character);
}

bool IsInvisible(char32_t character)
{
    return IsIn(kInvisible, character);
}

bool IsBreakingSpace(char32_t character)
{
    // The no-break space is left out, so FindWords keeps it inside a word instead of skipping it.
    return character == U' ' || character == U'\u3000';
}

} // namespace pennaro
