/*
 * Answers questions about the content databases held by `GameData`, and makes the few bulk changes
 * to them. Work on the current database starts from `GetCurrentDataBase`, which searches the list
 * afresh on each call; an absent database gives null, zero or an empty list. The champions draw
 * keeps a pool of questions in the database between calls and hands out copies, so a quiz leaves
 * the progress of the level questions alone.
 */
#include "data/content_queries.h"

#include "data/game_data.h"
#include "engine/core/random.h"

#include <algorithm>

namespace pennaro::Utilities {
namespace {

// Leaves out VIP levels and those whose first question is a paint one: the front question decides
// for the whole level, so a level must have one. The entries are shared with the levels, not
// copied.
std::vector<QuestionRef> FullPool(const LevelsDataBase& dataBase)
{
    std::vector<QuestionRef> pool;
    for (const LevelRef& level : dataBase.levelProgresses)
        if (!level->isVip && level->levels.front()->category != CategoryFlags::paint)
            pool.insert(pool.end(), level->levels.begin(), level->levels.end());
    return pool;
}

// The pool must not be empty. Only the image, answers and category are carried over, and the
// hearts start at 8; the rest keeps the defaults of a new question, so earlier progress does not
// come along.
QuestionRef DrawFrom(std::vector<QuestionRef>& pool)
{
    const auto picked = pool.begin() + static_cast<std::ptrdiff_t>(Random::Index(pool.size()));
    auto copy = std::make_shared<QuestionProgress>();
    copy->imageName = (*picked)->imageName;
    copy->answers = (*picked)->answers;
    copy->category = (*picked)->category;
    copy->lifeNum = GameConsts::LIFE_NUM_VIP;
    // Last, because erasing invalidates the iterator that the copy is filled through.
    pool.erase(picked);
    return copy;
}

void ClearLetters(const LevelProgress& level)
{
    for (const QuestionRef& question : level.levels)
        if (question->word)
            ClearLetterState(*question);
}

// Gives a reference, so that callers can write the counter as well as read it.
int& PeriodStars(LevelsDataBase& dataBase, LeaderBoardTypeEnum type)
{
    if (type == LeaderBoardTypeEnum::allTime)
        return dataBase.allTimeStars;
    return type == LeaderBoardTypeEnum::week ? dataBase.weekStars : dataBase.monthStars;
}

} // namespace

LevelsDataBase* GetCurrentDataBase()
{
    GameData& player = GameData::Instance();
    const auto current = std::ranges::find(player.levelsDataBase, player.currentDataBase, &LevelsDataBase::dataBase);
    return current == player.levelsDataBase.end() ? nullptr : &*current;
}

LevelsDataBase* GetDataBaseWithMostStars()
{
    std::vector<LevelsDataBase>& all = GameData::Instance().levelsDataBase;
    return all.empty() ? nullptr : &*std::ranges::max_element(all, {}, &LevelsDataBase::stars);
}

int GetLeaderBoardMostStars(LeaderBoardTypeEnum type)
{
    int best = 0;
    for (LevelsDataBase& dataBase : GameData::Instance().levelsDataBase) {
        // The all-time counter follows the live stars, so it is refreshed before the comparison;
        // the week and month counters are taken as they stand.
        if (type == LeaderBoardTypeEnum::allTime)
            dataBase.allTimeStars = dataBase.stars;
        best = std::max(best, PeriodStars(dataBase, type));
    }
    return best;
}

void ResetStarsInAlldataBases(LeaderBoardTypeEnum type)
{
    const LevelsDataBase* current = GetCurrentDataBase();
    const int stars = type == LeaderBoardTypeEnum::allTime && current ? current->allTimeStars : 0;
    for (LevelsDataBase& dataBase : GameData::Instance().levelsDataBase)
        PeriodStars(dataBase, type) = stars;
}

int GetStarsAmountToFinish()
{
    std::size_t questions = 0;
    if (const LevelsDataBase* dataBase = GetCurrentDataBase())
        for (const LevelRef& level : dataBase->levelProgresses)
            questions += level->levels.size();
    return static_cast<int>(questions);
}

std::vector<QuestionRef> GetListOfLevels(int levelsAmount)
{
    LevelsDataBase* dataBase = GetCurrentDataBase();
    if (!dataBase)
        return {};
    auto& pool = dataBase->championObjectQuestionList;
    // A pool that the request would use up is rebuilt first, dropping what was left: with 50 asked
    // for, 50 left means a rebuild, while 51 left gives 50 and keeps 1.
    if (!pool || levelsAmount >= std::ssize(*pool))
        pool = FullPool(*dataBase);

    std::vector<QuestionRef> drawn;
    while (std::ssize(drawn) < levelsAmount && !pool->empty())
        drawn.push_back(DrawFrom(*pool));
    return drawn;
}

void DeleteAllUnsolvedQuestions()
{
    const LevelsDataBase* dataBase = GetCurrentDataBase();
    if (!dataBase)
        return;
    for (const LevelRef& level : dataBase->levelProgresses)
        ClearLetters(*level);
    // The run has its own level, which the loop above does not reach.
    if (dataBase->championObject)
        ClearLetters(*dataBase->championObject->levelProgress);
}

} // namespace pennaro::Utilities
