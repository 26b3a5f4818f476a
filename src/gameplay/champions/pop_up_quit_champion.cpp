#include "gameplay/champions/pop_up_quit_champion.h"

#include "engine/widgets/text.h"
#include "gameplay/champions/champion_run.h"
#include "localisation/languagecontroller.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"

#include <algorithm>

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
    question.lifeNum = std::max(question.lifeNum - 1, 0);
    if (const ChampionRef& run = Champions::CurrentRun())
        for (const QuestionRef& other : run->levelProgress->levels) {
            other->lifeNum = question.lifeNum;
            other->timeNextLifeURL = question.timeNextLifeURL;
            other->timeNextLifeLocal = question.timeNextLifeLocal;
        }
    GameHelper::CheckDeleteChampion();
    menu.GoToScreen(Screens::levels);
    ClosePopUp();
}

} // namespace pennaro
