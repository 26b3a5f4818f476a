/*
 * Switches the menu's screens, answers the back button and key, and offers the coin and star
 * helpers. GoToScreen hides the old screen at once but leaves the new one to a deferred
 * ShowScreen, the only place that sets currentScreen; until then it still names the old screen.
 * Both spending and granting go through the wallet functions first, and the counters or the flight
 * follow.
 */
#include "shell/menu/main_menu_controller.h"

#include "data/content_queries.h"
#include "data/deferred.h"
#include "data/game_data.h"
#include "data/wallet.h"
#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/singleton.h"
#include "shell/counters/counters.h"
#include "shell/counters/fly_to.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/sound/sound_controller.h"

#include <algorithm>

namespace pennaro {

MainMenuController::MainMenuController(Binding& binding) : Component(binding)
{
    BecomeSceneWide(*this, instance);
    for (const auto* button : {"topBar/back", "topBar/settingsButton", "topBar/coins"})
        OnClick(button, SoundClick);
    OnClick("topBar/back", &MainMenuController::BackClick);
    OnClick("topBar/settingsButton", [] { PopUpManager::Instance->OpenSettingsPopup(); });
    OnClick("topBar/coins", [this] { OpenStore(); });
    // GoToScreen shows the blocker when it triggers the fade; this takes it away again when the
    // fade has ended.
    fadeScreenAnimator->Ended("fade").Connect(*fadeBlocker, &Node::Hide);
    TheEngine().Input().backPressed.Connect(*this, [this] { BackKey(); });
}

void MainMenuController::OnFirstShown()
{
    GameHelper::instance->isStartSessionMainMenu = true;
    GameData::Instance().isFirstEnter = false;
    // Must precede the search for the next locked level, which would otherwise find one that the
    // stars already open.
    DefenceFromUnopendLevels();
    CheckNextUnlockedLevel();
    started.Emit();
    ShowScreen(Screens::levels);
}

void MainMenuController::DefenceFromUnopendLevels()
{
    const LevelsDataBase& database = *Utilities::GetCurrentDataBase();
    // The limit is inclusive: with 30 stars a level that needs 30 opens, and one that needs 31
    // stays locked.
    for (const LevelRef& level : database.levelProgresses)
        if (level->levelState == LevelState::locked && level->starAmount <= database.stars)
            level->levelState = LevelState::progress;
}

void MainMenuController::CheckNextUnlockedLevel()
{
    const auto& levels = Utilities::GetCurrentDataBase()->levelProgresses;
    const auto locked = std::ranges::find(levels, LevelState::locked, &LevelProgress::levelState);
    // Null when no level is locked, so readers must check it.
    nextUnlockedLevel = locked == levels.end() ? nullptr : *locked;
}

void MainMenuController::GoToScreen(Screens screen)
{
    fadeBlocker->Show();
    fadeScreenAnimator->SetTrigger("fade");
    // A second switch in the same frame stores the same value again, because currentScreen has not
    // moved yet. From levels to celebs and at once to luckyWheel, lastScreen is levels both times.
    lastScreen = currentScreen;
    // Of two switches in one frame the later wins, so that no two screens are ever shown together.
    screenSwitch.Stop();
    screenSwitch = StartTask(Utilities::WaitFrameFunction([this, screen] { ShowScreen(screen); }));
    ScreenNode(currentScreen).Hide();
}

void MainMenuController::ShowScreen(Screens screen)
{
    currentScreen = screen;
    topBarBack->SetActive(screen != Screens::levels);
    topBarSettings->SetActive(screen == Screens::levels);
    ScreenNode(screen).Show();
}

void MainMenuController::BackClick()
{
    // The listeners are moved out before they run, so one that connects during the emission lands
    // in the emptied signal and waits for the next tap.
    std::exchange(backClickEvent, {}).Emit();
    if (currentScreen == Screens::celebs)
        GoToScreen(Screens::levels);
    else if (currentScreen != Screens::gamePlay)
        GoToScreen(lastScreen);
    else if (isChampionEnter)
        LeaveChampionQuestion();
    else
        GoToScreen(GameData::Instance().levelCompleted == -1 ? Screens::celebs : Screens::levels);
}

void MainMenuController::LeaveChampionQuestion()
{
    // Asks first only while the question is unsolved and has lives left. With none left, or no
    // question at all, the run is left straight away.
    if (currentQuestion && !currentQuestion->isDone && currentQuestion->lifeNum > 0) {
        PopUpManager::Instance->OpenQuitChampionPopUp();
        return;
    }
    // Drops the run only if it is marked for deletion; an unmarked one stays in the database.
    GameHelper::CheckDeleteChampion();
    isChampionEnter = false;
    GoToScreen(Screens::levels);
}

/// A real tap on the back button's place, so that whatever covers the button covers the key too.
void MainMenuController::BackKey() const
{
    if (TheEngine().IsInBackground())
        return;
    const Vec2 place = topBarBack->CanvasPosition();
    // ShowScreen swaps the back and settings buttons, so on the levels screen this place may yield
    // the settings button. It is excluded, or the back key would open the settings.
    if (TapHandler* target = InputRouter::TapTarget(place); target && &target->node != topBarSettings.Get())
        target->OnTap(place);
}

void MainMenuController::CloseStore() const
{
    storeScreen->Hide();
    // Lets the question screen catch up with whatever was gained in the store.
    hintsChanged.Emit();
}

void MainMenuController::UpdateCoins()
{
    // Hidden counters are not reached by this refresh.
    for (CoinController* counter : TheEngine().Life().FindShown<CoinController>())
        counter->UpdateCoins();
}

bool MainMenuController::SpendCoinsOrOpenStore(int price) const
{
    const bool paid = TrySpendCoins(price);
    if (paid)
        UpdateCoins();
    else
        OpenStore();
    // On false nothing was bought and the store is open, so a caller must hand out its goods only
    // on true.
    return paid;
}

void MainMenuController::GrantCoins(int amount, const Node* from) const
{
    AddCoins(amount);
    FlyCoins(amount, from);
}

void MainMenuController::FlyCoins(int amount, const Node* from) const
{
    // The canvas is the parent of the coins in either case, and also their start when no node is
    // given.
    Utilities::Animation(coinAnimPrefab, from ? *from : *mainCanvas, *mainCanvas, *coinAnimTarget, amount);
}

void MainMenuController::FlyStar(const Node& from) const
{
    Utilities::StarAnimation(starAnimPrefab, from, *mainCanvas, *starAnimTarget, 1);
}

void MainMenuController::SoundClick()
{
    SoundController::Play("click");
}

} // namespace pennaro
