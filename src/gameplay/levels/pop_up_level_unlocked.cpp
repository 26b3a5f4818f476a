/*
 * Offers a locked level for coins and opens it once they are paid. The dialog works on the level
 * that the caller hands over, so a change of state here is what the list's rows draw next. Either
 * button closes the dialog.
 */
#include "gameplay/levels/pop_up_level_unlocked.h"

#include "gameplay/levels/levels_scroll_rect.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {

void PopUpManager::OpenLevelUnlocked(LevelRef levelProgress)
{
    if (auto* dialog = Show<PopUpLevelUnlocked>("level_unlocked"))
        dialog->levelProgress = std::move(levelProgress);
}

PopUpLevelUnlocked::PopUpLevelUnlocked(Binding& binding) : PopUp(binding)
{
    OnClick("unlock", &PopUpLevelUnlocked::UnlockLevelClick);
    OnClick("topBar/coins", &PopUpLevelUnlocked::CoinClick);
}

void PopUpLevelUnlocked::OnFirstShown()
{
    starAmount->SetText(std::to_string(levelProgress->starAmount));
    coinAmount->SetText(std::to_string(levelProgress->coinAmount));
}

void PopUpLevelUnlocked::UnlockLevelClick()
{
    MainMenuController& menu = *MainMenuController::instance;
    if (menu.SpendCoinsOrOpenStore(levelProgress->coinAmount)) {
        SoundController::Play("social_media_reward");
        // The state has to change before the rows reload, as they draw the lock from it.
        levelProgress->levelState = LevelState::progress;
        LevelsScrollRect::Instance->ReloadLevels();
        menu.CheckNextUnlockedLevel();
    }
    // Reached whether or not the coins were enough, so the dialog does not stay open over the
    // store.
    ClosePopUp();
}

void PopUpLevelUnlocked::CoinClick()
{
    ClosePopUp();
    MainMenuController::instance->OpenStore();
}

} // namespace pennaro
