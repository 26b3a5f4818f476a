/*
 * Walks the current database from its totals through the levels to their questions and sets each
 * back to its unplayed state. ResetClick then clears the player's prize flags and the last
 * completed level, and goes back to the loader, so the loading starts again on the cleared data.
 */
#include "shell/settings/pop_up_reset_game.h"

#include "data/content_queries.h"
#include "data/game_data.h"
#include "data/hearts.h"
#include "shell/boot/scene_controller.h"

namespace pennaro {
namespace {

void ResetQuestion(QuestionProgress& question)
{
    question.isDone = false;
    ClearLetterState(question);
    question.paintFlagAnswer.reset();
    // Full hearts also drop the refill times: an old one would hand back the next lost heart at once.
    FillHearts(question);
}

void ResetLevel(LevelProgress& level)
{
    level.doneCount = 0;
    // VIP levels never return to locked; they are open from the start.
    level.levelState = level.isVip ? LevelState::progress : LevelState::locked;
    for (const QuestionRef& question : level.levels)
        ResetQuestion(*question);
}

void ResetDataBase(LevelsDataBase& database)
{
    database.stars = database.questionSolved = 0;
    database.allTimeStars = database.weekStars = database.monthStars = 0;
    for (const LevelRef& level : database.levelProgresses)
        ResetLevel(*level);
    if (!database.levelProgresses.empty())
        database.levelProgresses.front()->levelState = LevelState::progress;
}

} // namespace

PopUpResetGame::PopUpResetGame(Binding& binding) : PopUp(binding)
{
    OnClick("reset", ResetClick);
    OnClick("no", &PopUp::ClosePopUp);
}

void PopUpResetGame::ResetClick()
{
    ResetDataBase(*Utilities::GetCurrentDataBase());
    GameData& player = GameData::Instance();
    player.isFacebookPrizeCollect = player.isInstagramPrizeCollect = player.isTikTokPrizeCollect = false;
    // From the game screen, MainMenuController::BackClick takes this value as the sign to return
    // to the celebs.
    player.levelCompleted = -1;
    SceneController::instance->LoadLoader();
}

} // namespace pennaro
