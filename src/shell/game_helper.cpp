/*
 * Applies the saved settings at start, renews the reminders at intervals and handles the return
 * from the background. InitGameHelper reads GameData, so it must come after the data is loaded,
 * and it sets the session flag that both reminder calls pass on. OnResume depends on two flags set
 * elsewhere: whether the menu has started, and whether the game caused the trip itself.
 */
#include "shell/game_helper.h"

#include "data/content_queries.h"
#include "data/deferred.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/scene/singleton.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/notifications/notification_controller.h"
#include "services/notifications/reminders.h"

namespace pennaro {
namespace {

Reminders::Session SessionOf(const GameHelper& helper)
{
    return helper.isFirstSession ? Reminders::Session::first : Reminders::Session::later;
}

} // namespace

GameHelper::GameHelper(Binding& binding) : Component(binding)
{
    BecomeProcessWide(*this, instance);
}

void GameHelper::OnFirstShown()
{
    ThePlatform().Machine().MatchFrameRateToDisplay();
    NotificationController::StartManager();
}

void GameHelper::InitGameHelper()
{
    // Comes before the reminder calls, which read it through SessionOf. The copy outlives
    // isFirstEnter, which the menu clears when it is first shown.
    isFirstSession = GameData::Instance().isFirstEnter;
    ThePlatform().Machine().KeepScreenAwake();
    ThePlatform().Vibration().SetEnabled(GameData::Instance().isVibrationOn);
    CancelNotificationsFromBar();
    RetentionNotifications();
    ResendedNotifications();
    CheckDeleteChampion();
}

void GameHelper::CheckDeleteChampion()
{
    // A reference, so that the assignment below empties the database's own field.
    auto& run = Utilities::GetCurrentDataBase()->championObject;
    if (run && run->needsToDelete)
        run = nullptr;
}

void GameHelper::OnFrame(float seconds)
{
    notificationCoolDown -= seconds;
    if (notificationCoolDown <= 0) {
        ResendedNotifications();
        // Starts afresh instead of adding: a single frame of 2000 s brings one renewal, not two.
        notificationCoolDown = notificationResendTimeSec;
    }
    // Comes after the reset, so the time passed on is always above zero.
    TheEngine().WakeWithin(notificationCoolDown);
}

void GameHelper::OnResume()
{
    // Cleared before the menu too: the links of the acceptance view would otherwise disguise a later, ordinary return.
    const bool wasOwnTrip = std::exchange(pauseFromAds, false);
    if (!isStartSessionMainMenu)
        return;
    // After the game's own trip only the listeners are told: no new time request, no check for
    // expired ads, and the notification bar is left alone.
    if (wasOwnTrip) {
        StartTask(Utilities::WaitFrameFunction([this] { takeInternetTime.Emit(); }));
        return;
    }
    StartTask(Utilities::WaitFrameFunction([] { GoogleAdMobController::instance->HandleExpiredAds(); }));
    StartTask(Utilities::WaitFrameFunction([this] { GetInternetTime(); }));
    CancelNotificationsFromBar();
}

void GameHelper::RetentionNotifications()
{
    if (Reminders::RetentionNotifications(SessionOf(*this)))
        isNeedToOpenNotification = true;
}

void GameHelper::ResendedNotifications() const
{
    Reminders::ResendedNotifications(SessionOf(*this), notificationResendTimeSec);
}

void GameHelper::CancelNotificationsFromBar()
{
    NotificationController::CancelNotificationsFromBar();
}

} // namespace pennaro
