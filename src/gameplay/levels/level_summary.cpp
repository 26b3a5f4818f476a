/*
 * Turns a level's data into what its widgets show: a title, a number of solved questions, and a
 * filled bar with its count.
 */
#include "gameplay/levels/level_summary.h"

#include "engine/widgets/text.h"
#include "localisation/languagecontroller.h"
#include "shell/widgets/progress_bar.h"

#include <algorithm>

namespace pennaro {

LanguageTexts LevelTitles(const LevelProgress& level)
{
    if (level.titleLang && !level.titleLang->empty())
        return *level.titleLang;
    // Also reached when titles are present but empty. Level 12 then gets the single text "12",
    // filed under English.
    return {{"en", std::to_string(level.levelNum)}};
}

void ShowLevelTitle(Text& widget, const LevelProgress& level)
{
    Languagecontroller::ShowContentText(widget, LevelTitles(level));
}

int SolvedQuestions(const LevelProgress& level)
{
    return static_cast<int>(std::ranges::count(level.levels, true, &QuestionProgress::isDone));
}

// The number solved comes from the caller, so a stored count will do: LevelCell passes doneCount
// and needs no SolvedQuestions.
void ShowLevelProgress(ProgressBar& bar, Text& count, int solved, const LevelProgress& level)
{
    const int questions = static_cast<int>(level.levels.size());
    bar.SetShare(static_cast<float>(solved), questions);
    // The widget may have held a Hebrew word before.
    count.SetRightToLeft(false);
    count.SetText(std::to_string(solved) + "/" + std::to_string(questions));
}

} // namespace pennaro
