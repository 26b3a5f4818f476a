/*
 * Wires the home screen's buttons and opens the dialogs that have become due. The first visit does
 * this from OnFirstShown and later ones from OnShown, both through OpenDueDialogs. The requests
 * are kept in GameHelper and GameData, and a check that opens a dialog clears its request in the
 * same step, so one request gives one dialog.
 */
#include "gameplay/levels/levels_screen.h"

#include "data/content_queries.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"

#include <utility>

namespace pennaro {

LevelsScreen::LevelsScreen(Binding& binding) : Component(binding)
{
    Instance = this;
    // These buttons get the click sound here and their own action below, so a second OnClick must
    // add to the first and not replace it.
    for (const auto* button : {"wheelButton", "storeButton", "leaderBoardMenu"})
        OnClick(button, MainMenuController::SoundClick);
    OnClick("wheelButton", LuckyWheelClick);
    OnClick("storeButton", [] { MainMenuController::instance->OpenStore(); });
    OnClick("leaderBoardMenu", LeaderBoardClick);
}

void LevelsScreen::OnShown()
{
    // Holds the dialogs back until OnFirstShown has been through them once.
    if (isScreenLoaded)
        OpenDueDialogs();
}

void LevelsScreen::OnFirstShown()
{
    OpenDueDialogs();
    isScreenLoaded = true;
    championMenu->SetActive(FireStoreData::Instance().championsQuizIsOn);
    leaderBoardMenu->SetActive(FireStoreData::Instance().leaderboardIsOn);
}

void LevelsScreen::LuckyWheelClick()
{
    MainMenuController::instance->GoToScreen(Screens::luckyWheel);
}

void LevelsScreen::LeaderBoardClick()
{
    MainMenuController::instance->GoToScreen(Screens::leaderBoard);
}

void LevelsScreen::OpenDueDialogs()
{
    CheckIfNeedsToOpenNotificationPopUp();
    OpenLevelCompletedPopUp();
    CheckIfNeedsToOpenDailyRewardPopUp();
}

void LevelsScreen::CheckIfNeedsToOpenNotificationPopUp()
{
    if (std::exchange(GameHelper::instance->isNeedToOpenNotification, false))
        PopUpManager::Instance->OpenNotificationPopUp();
}

void LevelsScreen::OpenLevelCompletedPopUp()
{
    // -1 means that no completed level is waiting. Writing it back while reading keeps the gift
    // from opening again on the next visit.
    if (std::exchange(GameData::Instance().levelCompleted, -1) != -1)
        PopUpManager::Instance->OpenLevelCompleted();
}

void LevelsScreen::CheckIfNeedsToOpenDailyRewardPopUp()
{
    // A newcomer is left to find their feet first; the reward waits.
    if (Utilities::GetCurrentDataBase()->questionSolved <= 1)
        return;
    // Reached from two solved questions on. The return above comes before this exchange, so a
    // newcomer's flag stays set and a later visit can still open the reward.
    if (std::exchange(GameHelper::instance->isNeedToShowDailyPopup, false))
        PopUpManager::Instance->OpenDailyRewardPopUp();
}

} // namespace pennaro
