#pragma once

#include "data/progress.h"
#include "gameplay/letters/row_split.h"
#include "localisation/game_language.h"

/// The answer of the letter question on screen, and the checks by which a try is judged.
namespace pennaro::ColorLetterGame {

/// They are never asked for: apostrophe, hyphen, space, row break, full stop, quotation mark, the Hebrew double yod,
/// gershayim and geresh, and the grave accent.
inline constexpr std::u32string_view specialSymbols = U"'- |.\"\u05F2\u05F4\u05F3`";

/// Makes it the current answer, exactly as the content spells it.
SplitString SetWord(std::u32string_view word);
/// The same without the row split; returns the letters.
const std::u32string& SetWordFireStore(std::u32string_view word);
SplitString SplitIndex(std::u32string_view str);

/// The answer's letters and their decoys, shuffled; made once for each answer.
const std::u32string& Keyboard(GameLanguage language);

/// The letters of the answer, one for each tile.
const std::u32string& GetWorldAnswer();
char32_t GetLetterInIndex(std::size_t index);
/// Occurrences are not counted.
bool LetterExists(char32_t letter);

// These read the letter state of a question, which must have one.
std::optional<std::size_t> NextEmptyIndex(const QuestionProgress& question);
bool IsFinishTry(const QuestionProgress& question);
bool IsFinishLevel(const QuestionProgress& question);
bool LetterCorrent(const QuestionProgress& question, std::size_t index);
/// The colour that the letter standing in a tile has earned.
ColorLetterState Judge(const QuestionProgress& question, std::size_t index);

} // namespace pennaro::ColorLetterGame
