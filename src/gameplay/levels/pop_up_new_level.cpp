/*
 * Announces the level waiting in the menu's nextUnlockedLevel, or closes at once when there is
 * none.
 */
#include "gameplay/levels/pop_up_new_level.h"

#include "gameplay/levels/level_summary.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {

PopUpNewLevel::PopUpNewLevel(Binding& binding) : PopUp(binding)
{
    OnClick("letsGo", &PopUpNewLevel::LetsGoClick);
}

void PopUpNewLevel::OnFirstShown()
{
    MainMenuController& menu = *MainMenuController::instance;
    // Held in a reference of its own and shown before the menu checks for the next level, which
    // may change nextUnlockedLevel.
    const LevelRef levelProgress = menu.nextUnlockedLevel;
    if (!levelProgress)
        return ClosePopUp();
    ShowLevelTitle(*levelText, *levelProgress);
    menu.CheckNextUnlockedLevel();
}

} // namespace pennaro
