/*
 * Shows the state of the champion quiz on a menu button and decides where a click leads. The state
 * is read from Champions at each call instead of being stored, and ShowState displays it again on
 * InitButton and whenever `takeInternetTime` is emitted.
 */
#include "gameplay/champions/champion_button.h"

#include "data/content_queries.h"
#include "data/deferred.h"
#include "gameplay/champions/champion_run.h"
#include "gameplay/levels/level_summary.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {
namespace {

/// Asked afresh each time, because the day can change while the card is on screen.
bool IsNeedToEnterGame()
{
    const ChampionRef& run = Champions::CurrentRun();
    // The run is tested before it is dereferenced, as there may be none. With 10 levels, 9 solved
    // questions still allow entry and 10 do not.
    return !Champions::IsLocked() && run && run->questionSolved < std::ssize(run->levelProgress->levels);
}

bool IsPrizeWaiting()
{
    const ChampionRef& run = Champions::CurrentRun();
    return !Champions::IsLocked() && run && run->needsToTakePrize && !IsNeedToEnterGame();
}

void OpenQuizScreen()
{
    MainMenuController::instance->GoToScreen(Screens::championQuiz);
}

} // namespace

ChampionButton::ChampionButton(Binding& binding) : Component(binding)
{
    OnClick("", MainMenuController::SoundClick);
    OnClick("", ButtonClick);
}

void ChampionButton::OnFirstShown()
{
    GameHelper::instance->takeInternetTime.Connect(*this, [this] { ShowState(); });
}

void ChampionButton::InitButton()
{
    ShowState();
    // A waiting prize brings up the quiz screen without a click.
    if (IsPrizeWaiting())
        StartTask(Utilities::WaitFrameFunction(OpenQuizScreen));
}

void ChampionButton::ShowState() const
{
    const bool isLocked = Champions::IsLocked();
    const ChampionRef& run = Champions::CurrentRun();
    starBG->SetActive(isLocked || run);
    // The enter label is the opposite of the star panel, so it shows only when the quiz is
    // unlocked and has no run.
    EnterText->SetActive(!starBG->IsActive());
    if (isLocked) {
        const int required = Utilities::GetStarsAmountToFinish();
        starsToUnlockChampionText->SetText(std::to_string(required));
        progressFill->SetShare(static_cast<float>(Utilities::GetCurrentDataBase()->stars), required);
    } else if (run) {
        ShowLevelProgress(*progressFill, *starsToUnlockChampionText, run->questionSolved, *run->levelProgress);
    }
}

void ChampionButton::ButtonClick()
{
    // The connection is checked before anything else. A run with no questions left, or no run at
    // all, falls through to the quiz screen.
    if (GameHelper::instance->internetState != InternetState::yesApi)
        PopUpManager::Instance->OpenNoInternetPopUp();
    else if (IsNeedToEnterGame())
        Champions::PlayRun();
    else
        OpenQuizScreen();
}

} // namespace pennaro
