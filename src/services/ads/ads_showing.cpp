/*
 * Shows a loaded rewarded, interstitial or app-open ad and pays its reward. Each path goes through
 * ShowIfReady, which turns down a slot without a ready ad and reports an exception as false. A
 * rewarded ad pays from the callback handed to its Show, while the two substitutes pay through
 * rewardHook, connected to the closed event before Show runs.
 */
#include "data/deferred.h"
#include "services/ads/ad_hooks.h"
#include "services/ads/ad_wording.h"
#include "services/ads/attempt.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/analytics/events_manager.h"

namespace pennaro {
namespace {

void LogSource(const AdSlot& slot)
{
    const AdWording wording = WordingOf(slot.format);
    Attempt(wording.sourceError, [&] {
        if (const std::string adapter = slot.Loaded()->AdapterClassName(); !adapter.empty())
            EventsManager::LogEventAdSource(adapter, wording.asSource);
    });
}

/// Takes the steps that show the slot's ad, if it is ready. False when it is not, or when a step throws.
bool ShowIfReady(AdSlot& slot, const Action& steps)
{
    const std::string_view name = WordingOf(slot.format).inLog;
    if (!slot.Loaded() || !slot.Loaded()->CanShow()) {
        Log::Warning("Attempted to show {} ad but it was null or not ready", name);
        // This attempt is lost, but the new request gives a later one a chance.
        slot.Request();
        return false;
    }
    if (Attempt(fmt::format("Exception showing {} ad", name), steps))
        return true;
    // The steps may have asked for the overlay before one of them threw, so it is taken back here.
    AdHooks::overlayWanted.Emit(false);
    return false;
}

} // namespace

void GoogleAdMobController::ShowRewardedAd(const Action& actionGetReward)
{
    // The result is ignored: a rewarded ad that cannot be shown pays nothing, unlike the
    // substitutes.
    ShowIfReady(rewardedAd, [&] {
        AdHooks::leavingForAd.Emit();
        LogSource(rewardedAd);
        AdHooks::overlayWanted.Emit(true);
        // The action is captured by copy, because the caller's reference may be gone when the
        // video ends.
        rewardedAd.Loaded()->Show(WhileAlive(*this, [this, actionGetReward] {
            if (actionGetReward)
                RewardAtEndOfFrame(AdFormat::rewarded, actionGetReward);
        }));
    });
}

void GoogleAdMobController::ShowInterstitialAd(const Action& actionGetReward)
{
    ShowSubstitute(interstitialAd, actionGetReward, [&] {
        AdHooks::leavingForAd.Emit();
        AdHooks::overlayWanted.Emit(true);
        RewardOnClose(interstitialAd, actionGetReward);
        LogSource(interstitialAd);
    });
}

void GoogleAdMobController::ShowAppOpen(const Action& actionGetReward)
{
    ShowSubstitute(appOpenAd, actionGetReward, [&] {
        RewardOnClose(appOpenAd, actionGetReward);
        LogSource(appOpenAd);
        AdHooks::overlayWanted.Emit(true);
    });
}

void GoogleAdMobController::ShowSubstitute(AdSlot& slot, const Action& actionGetReward, const Action& prepare)
{
    // prepare runs after the readiness check, so it may use Loaded(), and before Show, so the
    // reward is connected by the time the ad can close.
    const bool isShowing = ShowIfReady(slot, [&] {
        prepare();
        slot.Loaded()->Show({});
    });
    if (isShowing || !actionGetReward)
        return;
    // The ad may stay in its slot, and must not pay this reward again when it is shown after all.
    rewardHook.reset();
    actionGetReward();
}

void GoogleAdMobController::RewardOnClose(const AdSlot& slot, const Action& actionGetReward)
{
    if (!actionGetReward)
        return;
    // emplace destroys the previous hook and its connection, so a reward left over from an earlier
    // ad cannot be paid by this one.
    slot.Loaded()->Events().closed.Connect(rewardHook.emplace(), [this, &slot, actionGetReward] {
        // If the task cannot be started, the reward is paid at once rather than lost.
        if (!RewardAtEndOfFrame(slot.format, actionGetReward))
            actionGetReward();
    });
}

bool GoogleAdMobController::RewardAtEndOfFrame(AdFormat format, const Action& actionGetReward)
{
    // True says only that starting the task did not throw.
    return Attempt(WordingOf(format).rewardError, [&] { StartTask(Utilities::WaitFrameFunction(actionGetReward)); });
}

} // namespace pennaro
