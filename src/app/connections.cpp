#include "app/connections.h"

#include "data/save/save_manager.h"
#include "meta/rating/pop_up_rate_us.h"
#include "services/ads/ad_hooks.h"
#include "services/analytics/events_manager.h"
#include "services/push/firebase_notification_controller.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {
namespace {

void ConnectSaveEvents(const Object& owner)
{
    using namespace EventsManager;
    SaveManager::loadedFromNewFile.Connect(owner, [] { LogEventWithOutParameters(EventErrorLoadFromNewFile); });
    SaveManager::loadedFromExtraFile.Connect(owner, [] { LogEventWithOutParameters(EventErrorLoadFromExtraFile); });
    SaveManager::filesNotFound.Connect(owner, [] { LogEventWithOutParameters(EventErrorFilesNotFound); });
    SaveManager::saveFailed.Connect(owner, LogEventErrorWhileSaving);
    SaveManager::unsavedChanged.Connect(owner, [](bool isUnsaved) {
        if (GameHelper::instance)
            GameHelper::instance->saveFailureNotice->SetActive(isUnsaved);
    });
}

void ConnectAds(const Object& owner)
{
    AdHooks::leavingForAd.Connect(owner, [] { GameHelper::instance->pauseFromAds = true; });
    AdHooks::overlayWanted.Connect(owner, [](bool wanted) { GameHelper::instance->loadingHelper->SetActive(wanted); });
    AdHooks::noAdAvailable.Connect(owner, [] {
        if (PopUpManager::Instance)
            PopUpManager::Instance->OpenNoAds();
    });
}

void ConnectRating(const Object& owner)
{
    PopUpManager::rateUsOpened.Connect(
        owner, [](Node& dialog, float seconds) { dialog.Get<PopUpRateUs>()->secToExitApear = seconds; });
}

void OfferPushGift()
{
    if (MainMenuController::instance)
        PopUpManager::Instance->OpenNotificationPopUp();
    else
        GameHelper::instance->isNeedToOpenNotification = true;
}

} // namespace

void ConnectFolders(const Object& owner)
{
    ConnectSaveEvents(owner);
    ConnectAds(owner);
    MainMenuController::started.Connect(owner, GameHelper::UpdateLeaderBoard);
    ConnectRating(owner);
    FirebaseNotificationController::giftReceived.Connect(owner, OfferPushGift);
}

} // namespace pennaro
