/*
 * Holds the single champions run in the current database: DrawRun overwrites whatever stands
 * there, and PlayRun only raises the champion flag and switches to the question screen, so callers
 * draw a run first.
 */
#include "gameplay/champions/champion_run.h"

#include "data/content_queries.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro::Champions {

bool IsLocked()
{
    return Utilities::GetCurrentDataBase()->stars < Utilities::GetStarsAmountToFinish();
}

ChampionRef& CurrentRun()
{
    return Utilities::GetCurrentDataBase()->championObject;
}

ChampionObject& DrawRun(int questions)
{
    // CurrentRun returns a reference to the stored pointer, so this assignment replaces the run in
    // the database itself.
    ChampionRef& run = CurrentRun() = std::make_shared<ChampionObject>();
    run->levelProgress->levels = Utilities::GetListOfLevels(questions);
    return *run;
}

void PlayRun()
{
    MainMenuController::instance->isChampionEnter = true;
    MainMenuController::instance->GoToScreen(Screens::gamePlay);
}

} // namespace pennaro::Champions
