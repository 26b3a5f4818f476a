/*
 * Holds the solved count and shows it as text and as a bar. Opening a level sets both at once,
 * while a solve raises the count and lets the bar catch up.
 */
#include "gameplay/question/level_header.h"

#include "engine/animation/tween.h"
#include "gameplay/levels/level_summary.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"

namespace pennaro {
namespace {

constexpr float kFillTime = 1;

} // namespace

void LevelHeader::ShowLevel(const LevelProgress& level)
{
    ShowLevelTitle(*levelNum, level);
    ShowCount(level);
}

void LevelHeader::ShowChampionRun(const LevelProgress& run)
{
    Languagecontroller::Localize(*levelNum, Languagecontroller::champions_quiz_title);
    ShowCount(run);
}

void LevelHeader::ShowCount(const LevelProgress& level)
{
    solved = SolvedQuestions(level);
    total = static_cast<int>(level.levels.size());
    SkipToEnd();
}

void LevelHeader::CountSolve()
{
    ++solved;
    StartTask(ProgressFillUpdate());
}

Task LevelHeader::ProgressFillUpdate()
{
    // The count is already raised: with solved at 4 the value runs from 3 to 4, and the text,
    // which drops the fraction, reads 3 until the end.
    return Tween(kFillTime, Easing::smoothstep,
                 [this](float progress) { ShowProgress(static_cast<float>(solved - 1) + progress); });
}

void LevelHeader::SkipToEnd()
{
    // A tween left running would overwrite the final value.
    StopAllTasks();
    ShowProgress(static_cast<float>(solved));
}

void LevelHeader::ShowProgress(float value) const
{
    progressFill->SetShare(value, total);
    levelProgressText->SetText(std::to_string(static_cast<int>(value)) + "/" + std::to_string(total));
}

} // namespace pennaro
