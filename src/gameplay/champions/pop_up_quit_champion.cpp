/*
 * Charges the heart that leaving a run's question costs, then takes the player back to the levels
 * screen.
 */
#include "gameplay/champions/pop_up_quit_champion.h"

#include "data/hearts.h"
#include "engine/widgets/text.h"
#include "gameplay/champions/champion_run.h"
#include "localisation/languagecontroller.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {

PopUpQuitChampion::PopUpQuitChampion(Binding& binding) : PopUp(binding)
{
    Languagecontroller::LocalizeWithSuffix(*Widget<Text>("warning"),
                                           Languagecontroller::champions_quiz_are_you_sure_subtitle);
    OnClick("quit", &PopUpQuitChampion::QuitChampion);
}

void PopUpQuitChampion::QuitChampion()
{
    MainMenuController& menu = *MainMenuController::instance;
    menu.isChampionEnter = false;
    QuestionProgress& question = *menu.currentQuestion;
    SetHearts(question, question.lifeNum - 1);
    // Without a stored run there is nothing to share with, but the question itself has still lost
    // its heart.
    if (const ChampionRef& run = Champions::CurrentRun())
        ShareHearts(question, *run->levelProgress);
    // Must follow the sharing of hearts, because the run may be gone after this call.
    GameHelper::CheckDeleteChampion();
    menu.GoToScreen(Screens::levels);
    ClosePopUp();
}

} // namespace pennaro
