/*
 * Takes pictures of the level list, the grids of questions, the dialogs about levels and the
 * champions' quiz. Progress is written straight into the database, mostly while launching, as
 * playing that many questions would take long. Solve keeps the questions, the level and the totals
 * in step, and the other helpers build on it.
 */
#include "data/content_queries.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "support/tour.h"

#include <span>

namespace pennaro {
namespace {

// Marks the first questions of a level as done. The number must lie between 0 and the size of the
// level, since span::first does not check it.
void Solve(LevelsDataBase& database, std::size_t levelIndex, int questions)
{
    LevelProgress& level = *database.levelProgresses.at(levelIndex);
    for (const QuestionRef& question : std::span(level.levels).first(static_cast<std::size_t>(questions)))
        question->isDone = true;
    level.doneCount = questions;
    level.levelState = questions == std::ssize(level.levels) ? LevelState::done : LevelState::progress;
    // Runs from right to left: stars grow first, then questionSolved takes the new total. With 20
    // stars and 7 questions both end at 27.
    database.questionSolved = database.stars += questions;
}

void PlaySomeLevels(GameData&, LevelsDataBase& database)
{
    Solve(database, 0, static_cast<int>(database.levelProgresses.front()->levels.size()));
    Solve(database, 1, 7);
    Solve(database, 2, 3);
}

// Needs a launched game, as it works on the current database and the live menu.
void OpenGridOf(CategoryFlags category)
{
    LevelsDataBase& database = *Utilities::GetCurrentDataBase();
    std::size_t index = 0;
    // The first question stands for the whole level. If no level has the category, at() throws and
    // the search ends.
    while (database.levelProgresses.at(index)->levels.front()->category != category)
        ++index;
    Solve(database, index, 2);
    // GoToScreen is not told which level to show, so the index is set before it.
    MainMenuController::instance->currentLevelIndex = static_cast<int>(index);
    MainMenuController::instance->GoToScreen(Screens::celebs);
}

TEST_F(Tour, LevelsFirstRun)
{
    player.content.UseEverything();
    player.Launch([](GameData& record, LevelsDataBase&) { record.isFinishTutorial = record.isFingerTutorial = false; });
    Look("levels_finger");
    player.Tap("level0");
    Look("grid_finger", 2s);
}

TEST_F(Tour, LevelsList)
{
    player.content.UseEverything();
    player.Launch(PlaySomeLevels);
    Look("levels");
    player.Drag({0, -600}, {0, 1100});
    Look("levels_further", 3s);
    OpenGridOf(CategoryFlags::paint);
    Look("grid_paint", 2s);
    OpenGridOf(CategoryFlags::maps);
    Look("grid_maps", 2s);
    OpenGridOf(CategoryFlags::palces);
    Look("grid_places", 2s);
}

TEST_F(Tour, LevelsRatingStrip)
{
    player.content.UseEverything();
    player.Launch([](GameData& record, LevelsDataBase& database) {
        PlaySomeLevels(record, database);
        record.isRateUs = false;
    });
    Look("levels_rating");
}

TEST_F(Tour, LevelsDialogs)
{
    player.content.UseEverything();
    player.Launch(PlaySomeLevels);
    // All three are opened at once but are seen one by one: closing the first brings up the
    // second, and letsGo the third.
    PopUpManager::Instance->OpenLevelUnlocked(MainMenuController::instance->nextUnlockedLevel);
    PopUpManager::Instance->OpenNewLevelOpen();
    PopUpManager::Instance->OpenLevelCompleted();
    Look("level_unlock", 1s);
    player.Tap("close");
    Look("level_new");
    player.Tap("letsGo");
    // Nothing is tapped between these four stops; they follow one animation, at about 1.5, 2.9,
    // 3.9 and 5.1 seconds.
    Look("level_completed_gift", 1.5s);
    Look("level_completed_burst", 1.4s);
    Look("level_completed_falling", 1s);
    Look("level_completed_reward", 1.2s);
    player.Tap("noThanks");
}

TEST_F(Tour, LevelsUnsaved)
{
    player.content.UseEverything();
    player.Launch(PlaySomeLevels);
    // ENOSPC stands for a full disk. It comes after the launch, so that starting up still finds
    // working files.
    player.platform.files.Break(ENOSPC);
    player.GoToBackground();
    player.ComeBack();
    Look("unsaved_levels");
    PopUpManager::Instance->OpenSettingsPopup();
    Look("unsaved_dialog");
}

TEST_F(Tour, LevelsChampions)
{
    player.content.UseEverything();
    player.Launch();
    player.Tap("championMenu");
    Look("champions_locked");
    LevelsDataBase& database = *Utilities::GetCurrentDataBase();
    // Raised after the locked dialog has opened, so that one run shows the champions' card both
    // locked and open.
    database.stars = Utilities::GetStarsAmountToFinish();
    player.Tap("keepPlaying");
    Look("champions_card");
    player.Tap("championMenu");
    Look("champions_enter");
    player.Tap("enterScreen/enter");
    Look("champions_question", 1s);
    player.Tap("back");
    Look("champions_quit");
    player.Tap("quitChampion/close");
    // Setting the counter to the full number of questions stands in for playing them; it must be
    // done before the quiz screen is opened again.
    database.championObject->questionSolved = static_cast<int>(database.championObject->levelProgress->levels.size());
    MainMenuController::instance->GoToScreen(Screens::championQuiz);
    Look("champions_done");
}

} // namespace
} // namespace pennaro
