#pragma once

#include <string_view>

namespace pennaro {

/// The writing systems that are set differently. Cyrillic, digits and punctuation count as Latin.
enum class Script { latin, hebrew, arabic, japanese };

Script ScriptOf(char32_t character);
/// That of the first character that is not Latin.
Script ScriptOf(std::u32string_view text);

bool IsHiragana(char32_t character);
/// Control characters and marks of direction or joining, which take no room.
bool IsInvisible(char32_t character);
/// A space at which a line may end.
bool IsBreakingSpace(char32_t character);

} // namespace pennaro
