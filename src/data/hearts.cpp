/*
 * Moves a question's heart count and its two countdown times together. The count is set through
 * SetHearts, which clamps it and clears both times once it reaches the maximum; only ShareHearts
 * bypasses this, copying all three fields as they stand.
 */
#include "data/hearts.h"

#include <algorithm>

namespace pennaro {
namespace {

void FillHeartsOf(const LevelProgress& level)
{
    for (const QuestionRef& question : level.levels)
        FillHearts(*question);
}

} // namespace

bool HasFullHearts(const QuestionProgress& question)
{
    return question.lifeNum >= GameConsts::LIFE_NUM_VIP;
}

bool AwaitsHeart(const QuestionProgress& question)
{
    return question.timeNextLifeURL != 0 || question.timeNextLifeLocal != 0;
}

void SetHearts(QuestionProgress& question, std::int64_t count)
{
    // The clamp works in 64 bits, before the narrowing, so a huge count earned over a long absence
    // cannot overflow the int.
    question.lifeNum = static_cast<int>(std::clamp<std::int64_t>(count, 0, GameConsts::LIFE_NUM_VIP));
    if (HasFullHearts(question))
        question.timeNextLifeURL = question.timeNextLifeLocal = 0;
}

void FillHearts(QuestionProgress& question)
{
    SetHearts(question, GameConsts::LIFE_NUM_VIP);
}

void FillAllHearts(LevelsDataBase& database)
{
    for (const LevelRef& level : database.levelProgresses)
        FillHeartsOf(*level);
    if (database.championObject)
        FillHeartsOf(*database.championObject->levelProgress);
}

void ShareHearts(const QuestionProgress& source, LevelProgress& run)
{
    for (const QuestionRef& question : run.levels) {
        question->lifeNum = source.lifeNum;
        question->timeNextLifeURL = source.timeNextLifeURL;
        question->timeNextLifeLocal = source.timeNextLifeLocal;
    }
}

std::int64_t CatchUpHearts(QuestionProgress& question, std::int64_t now, std::int64_t target, int period)
{
    // With target 400, period 300 and now 1000 this earns three hearts, and the next target is
    // 1300. Call it only once the target is reached, because the + 1 grants a heart
    // unconditionally.
    const std::int64_t earned = (now - target) / period + 1;
    question.timeNextLifeURL = question.timeNextLifeLocal = target + period * earned;
    // Comes after the new times are written, because SetHearts clears them when the hearts are
    // full.
    SetHearts(question, question.lifeNum + earned);
    return question.timeNextLifeLocal;
}

} // namespace pennaro
