#pragma once

#include "data/progress.h"

namespace pennaro {

/// Whether the stored tiles and keys can still be played to this answer. A content update may have changed it.
bool LetterStateFits(const QuestionProgress& question, std::u32string_view answerLetters);

/// Empty tiles, and keys that have not been judged.
void StartLetterState(QuestionProgress& question, std::size_t tileCount, const std::u32string& keyboard);

} // namespace pennaro
