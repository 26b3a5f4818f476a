/*
 * Converts text between UTF-8 and UTF-32, and splits, lowers and replaces it. Split and Words
 * return views into the caller's text, which must outlive them.
 */
#include "engine/core/strings.h"

#include <utf8cpp/utf8.h>

namespace pennaro {

std::u32string ToCharacters(std::string_view text)
{
    constexpr char32_t kReplacement = U'\uFFFD';
    std::u32string characters;
    const char* next = text.data();
    const char* end = next + text.size();
    while (next != end) {
        const char* invalid = utf8::find_invalid(next, end);
        // This decoder checks nothing itself, so it gets only the stretch that find_invalid has
        // passed.
        utf8::unchecked::utf8to32(next, invalid, std::back_inserter(characters));
        if (invalid == end)
            break;
        characters += kReplacement;
        // Skips a single byte, so two stray bytes in a row give two replacements.
        next = invalid + 1;
    }
    return characters;
}

std::string ToUtf8(std::u32string_view characters)
{
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::string ToUtf8(char32_t character)
{
    return ToUtf8(std::u32string_view(&character, 1));
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text)
{
    auto words = Split(text, ' ');
    std::erase(words, std::string_view());
    return words;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with)
{
    // The search goes on behind the inserted text, so replacing "a" with "aa" in "aba" gives
    // "aabaa" and ends.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace pennaro
