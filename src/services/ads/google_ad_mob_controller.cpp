/*
 * Keeps the three ad slots filled and does the bookkeeping when an ad pays, closes or fails to
 * show. MakeSlot connects these handlers to a slot's ad events, and each closed handler hides the
 * overlay and requests the next ad, so showing leads back to loading. OnFrame drives the retries
 * and the expiry check. Once OnQuit sets isApplicationQuitting, paid and closed events are ignored
 * until OnPause clears it.
 */
#include "services/ads/google_ad_mob_controller.h"

#include "data/deferred.h"
#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/scene/singleton.h"
#include "services/ads/ad_hooks.h"
#include "services/ads/ads_manager.h"
#include "services/ads/attempt.h"
#include "services/analytics/events_manager.h"

namespace pennaro {
namespace {

constexpr float kMicroUnits = 1'000'000;
constexpr int kInterstitialMilestone = 5;

void LogFirst(bool& hasHappened, std::string_view eventName)
{
    // The flag is set and its old value tested in one step, so a second call logs nothing.
    if (!std::exchange(hasHappened, true))
        EventsManager::LogEventWithLanguageParameter(eventName);
}

} // namespace

GoogleAdMobController::GoogleAdMobController(Binding& binding) : Component(binding)
{
    BecomeProcessWide(*this, instance);
}

void GoogleAdMobController::OnFrame(float seconds)
{
    for (AdSlot* slot : {&interstitialAd, &rewardedAd, &appOpenAd})
        slot->CountTowardRetry(seconds);
    timer += seconds;
    if (timer >= intervalExpiredCheck)
        HandleExpiredAds();
    // Passes on the time left until the next check: 140 seconds when timer is at 100, the full 240
    // right after a check.
    TheEngine().WakeWithin(intervalExpiredCheck - timer);
}

void GoogleAdMobController::HandleExpiredAds()
{
    rewardedAd.RenewIfExpired();
    appOpenAd.RenewIfExpired();
    // An interstitial is checked only when one is loaded; the other two slots are passed on either
    // way.
    if (interstitialAd.Loaded())
        interstitialAd.RenewIfExpired();
    // Resetting here means that a call from outside OnFrame also restarts the interval.
    timer = 0;
}

void GoogleAdMobController::OnQuit()
{
    // Set before the slots are emptied, so that a closed event raised meanwhile neither counts a
    // view nor requests a new ad.
    isApplicationQuitting = true;
    for (AdSlot* slot : {&interstitialAd, &rewardedAd, &appOpenAd})
        slot->Empty();
}

AdSlot GoogleAdMobController::MakeSlot(AdFormat format, std::string unitId, ClosedHandler onClosed)
{
    // The slot comes in as a parameter because it is still being made when this function is
    // created.
    return AdSlot(format, std::move(unitId), [this, onClosed](AdSlot& slot, AdEvents& events) {
        events.paid.Connect(*this, [this, &slot](std::int64_t microUnits) { OnAdPaid(slot.format, microUnits); });
        events.closed.Connect(*this, [this, onClosed] {
            if (!isApplicationQuitting)
                (this->*onClosed)();
        });
        events.failedToShow.Connect(*this, [this, &slot] { OnShowFailed(slot); });
    });
}

void GoogleAdMobController::OnAdPaid(AdFormat format, std::int64_t microUnits) const
{
    if (isApplicationQuitting)
        return;
    Attempt("Error in OnAdPaid callback", [=] {
        // 12,500 micro-units become 0.0125. LastPrice is overwritten, while the two totals add up.
        const float price = static_cast<float>(microUnits) / kMicroUnits;
        AdsManager::LastPrice(format) = price;
        GameData::Instance().totalAdRevenue += price;
        GameData::Instance().totalLTV += price;
    });
}

void GoogleAdMobController::OnShowFailed(AdSlot& slot)
{
    // Put off to a task, so that the slot is not refilled from inside the failed ad's own event.
    StartTask(Utilities::WaitFrameFunction([&slot] {
        AdHooks::overlayWanted.Emit(false);
        slot.Request();
    }));
}

void GoogleAdMobController::RewardedAdClosed()
{
    // Only the counting is guarded: if it throws, the overlay is still hidden and the next ad
    // requested.
    Attempt("Exception in RewardedAdClosed", [] {
        ++GameData::Instance().rewardedCounter;
        LogFirst(GameData::Instance().firstRewarded, EventsManager::EventFirstRewarded);
    });
    AdHooks::overlayWanted.Emit(false);
    RequestRewardedAd();
}

void GoogleAdMobController::InterstitialAdClosed()
{
    GameData& player = GameData::Instance();
    ++player.interstitialCounter;
    AdHooks::overlayWanted.Emit(false);
    LogFirst(player.firstInterstitial, EventsManager::EventFirstInterstital);
    // Equality keeps this to one event: the fifth close logs it, the sixth does not.
    if (player.interstitialCounter == kInterstitialMilestone)
        EventsManager::LogEventWithLanguageParameter(EventsManager::EventUserShowFiveInterstitial);
    RequestInterstitialAd();
}

void GoogleAdMobController::AppOpenClosed()
{
    AdHooks::overlayWanted.Emit(false);
    EventsManager::LogEventWithLanguageParameter(EventsManager::EventAppOpenFinish);
    RequestAppOpenAd();
}

} // namespace pennaro
