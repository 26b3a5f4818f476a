/*
 * Adds up the solved questions and completed levels when the pop-up is first shown, and writes
 * them out beside the player's hint and fail counts. The texts take their final values at once,
 * while the bar fills over a short tween.
 */
#include "shell/settings/pop_up_statistics.h"

#include "data/content_queries.h"
#include "data/game_data.h"
#include "engine/animation/tween.h"

#include <fmt/core.h>

#include <cmath>

namespace pennaro {

std::string PercentText(int part, int whole)
{
    // Rounded in tenths of a percent, and in floating point so that the division keeps its
    // fraction: 2 of 3 gives 666.67, then 667, then "66.7".
    const double tenths = whole > 0 ? std::round(1000.0 * part / whole) : 0;
    return fmt::format("{:.1f}", tenths / 10);
}

PopUpStatistics::PopUpStatistics(Binding& binding) : PopUp(binding)
{
    OnClick("goBack", &PopUp::ClosePopUp);
}

void PopUpStatistics::OnFirstShown()
{
    int solved = 0;
    int levelsCompleted = 0;
    for (const LevelRef& level : Utilities::GetCurrentDataBase()->levelProgresses) {
        solved += level->doneCount;
        levelsCompleted += level->levelState == LevelState::done;
    }
    ShowProgress(solved, Utilities::GetStarsAmountToFinish());
    levelsCompletedAmount->SetText(std::to_string(levelsCompleted));
    totalHintUsedAmount->SetText(std::to_string(GameData::Instance().totalHintUsed));
    totalFailsAmount->SetText(std::to_string(GameData::Instance().totalFails));
}

void PopUpStatistics::ShowProgress(int solved, int total)
{
    constexpr float kFillTime = 0.55f;
    totalQuestionsAmount->SetText(std::to_string(total));
    solveAmount->SetText(std::to_string(solved));
    UnSolveAmount->SetText(std::to_string(total - solved));
    gameProgressAmount->SetText(PercentText(solved, total));
    StartTask(Tween(kFillTime, Easing::inOutQuad, [this, solved, total](float progress) {
        // The growing part stays a float, so the bar moves smoothly between whole questions.
        bar->SetShare(progress * static_cast<float>(solved), total);
    }));
}

} // namespace pennaro
