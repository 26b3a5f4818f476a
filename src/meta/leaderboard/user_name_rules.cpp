/*
 * Cleans, capitalises, judges and shortens player names. Lengths and letters are handled on
 * decoded characters rather than UTF-8 bytes, so an accented letter counts as one. The functions
 * change no shared state and can be called in any order.
 */
#include "meta/leaderboard/user_name_rules.h"

#include "engine/core/strings.h"
#include "engine/text/script.h"

#include <algorithm>
#include <array>

namespace pennaro::UserNameRules {
namespace {

constexpr std::size_t kShortestName = 2;
constexpr std::size_t kLongestShownName = 20;

// The space at the end is part of the set, so Filtered keeps spaces.
constexpr std::u32string_view stringInput = U"abcdefghijklmnopqrstuvwxyzàèùéèçäöüáéíóúüñáâãàçéêíóôõú"
                                            U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÈÙÉÈÇÄÖÜÁÉÍÓÚÜÑÁÂÃÀÇÉÊÍÓÔÕÚ"
                                            U"0123456789_!|?@#$%^&*()+ ";

// They are looked for inside longer words, so those that hide in everyday names are left out.
constexpr std::array<std::string_view, 21> badWords{
    "asshole", "bastard", "bitch", "blowjob", "bollock", "cocksucker", "cunt", "dickhead", "dildo",  "faggot", "fuck",
    "nigga",   "nigger",  "penis", "pussy",   "retard",  "shit",       "slut", "tranny",   "wanker", "whore"};

std::size_t TrimmedLength(std::u32string_view name)
{
    // Spaces inside the name count: " a b " has its first letter at 1 and its last at 3, which
    // gives 3. An empty name or one of spaces alone gives 0.
    const std::size_t first = name.find_first_not_of(U' ');
    return first == std::u32string_view::npos ? 0 : name.find_last_not_of(U' ') - first + 1;
}

} // namespace

std::string Filtered(std::string_view typed)
{
    std::u32string characters = ToCharacters(typed);
    std::erase_if(characters, [](char32_t each) { return stringInput.find(each) == std::u32string_view::npos; });
    return ToUtf8(characters);
}

std::string InUpperCase(std::string_view name)
{
    // A letter moves down by 32, so é (0xE9) becomes É (0xC9).
    std::u32string characters = ToCharacters(name);
    // Latin-1 keeps its two cases as far apart as ASCII does.
    for (char32_t& each : characters)
        if ((each >= U'a' && each <= U'z') || (each >= U'à' && each <= U'ü'))
            each -= U'a' - U'A';
    return ToUtf8(characters);
}

bool IsAcceptable(std::string_view name)
{
    // The listed words are lower-case ASCII, so lowering only ASCII is enough to match them in
    // mixed case.
    const std::string lowered = ToLowerAscii(name);
    const auto occurs = [&lowered](std::string_view word) { return lowered.find(word) != std::string::npos; };
    return TrimmedLength(ToCharacters(name)) >= kShortestName && std::ranges::none_of(badWords, occurs);
}

std::u32string Presentable(std::string_view name)
{
    std::u32string characters = ToCharacters(name);
    // Invisible characters go first, so they take up none of the 20 places. A name of 25 then
    // keeps 19 and gains the ellipsis, while one of exactly 20 stays whole.
    std::erase_if(characters, IsInvisible);
    if (characters.size() > kLongestShownName)
        return characters.substr(0, kLongestShownName - 1) + U'…';
    return characters;
}

} // namespace pennaro::UserNameRules
