#pragma once

#include "data/progress.h"

namespace pennaro {

class ProgressBar;
class Text;

/// A level without titles is named by its number.
LanguageTexts LevelTitles(const LevelProgress& level);
void ShowLevelTitle(Text& widget, const LevelProgress& level);

int SolvedQuestions(const LevelProgress& level);

/// Fills the bar and writes "7/10".
void ShowLevelProgress(ProgressBar& bar, Text& count, int solved, const LevelProgress& level);

} // namespace pennaro
