#pragma once

#include "localisation/game_language.h"

#include <string>
#include <string_view>

// The wrong letters that are mixed in among an answer's own.
namespace pennaro::ColorLetterGame {

/// How many of them bring an answer of so many letters to a keyboard of two even lines.
int ExtraLettersCount(int count);
/// Letters of the language that are not in `trimStr`. They may repeat.
std::u32string GetLetters(std::u32string_view trimStr, int size, GameLanguage language);
char32_t GetLetter(std::u32string_view chars);
std::u32string Shuffle(std::u32string arr);

} // namespace pennaro::ColorLetterGame
