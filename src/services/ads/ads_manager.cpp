/*
 * Chooses which loaded ad to show when the player asks for a reward: the ready format with the
 * highest last price. ShowRewardedAd is the way in, and despite its name it may show any of the
 * three formats. The prices it ranks by are written through the reference that LastPrice returns.
 * When nothing can be shown, the caller's actionNoAds runs instead.
 */
#include "services/ads/ads_manager.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "platform/crash_reporter.h"
#include "platform/platform.h"
#include "services/ads/ad_hooks.h"
#include "services/ads/google_ad_mob_controller.h"

#include <algorithm>

namespace pennaro::AdsManager {
namespace {

struct Prices {
    float rewardedLastPrice = kNoPrice;
    float interstitialLastPrice = kNoPrice;
    float appOpenLastPrice = kNoPrice;
};

ProcessState<Prices> prices;

// One format in the ranking, with the controller method that shows it.
struct Candidate {
    float price;
    bool canShow;
    void (GoogleAdMobController::*show)(const Action&);
};

/// False when no format is ready.
bool ShowBestAd(GoogleAdMobController& ads, const Action& actionGetReward)
{
    const Candidate appOpen{prices->appOpenLastPrice, ads.CanShowAppOpen(), &GoogleAdMobController::ShowAppOpen};
    const Candidate interstitial{prices->interstitialLastPrice, ads.CanShowInterstitialAd(),
                                 &GoogleAdMobController::ShowInterstitialAd};
    const Candidate rewarded{prices->rewardedLastPrice, ads.CanShowRewardedAd(),
                             &GoogleAdMobController::ShowRewardedAd};

    // This order settles ties, since the sort is stable. With prices of 2 for rewarded, 5 for app
    // open and 3 for interstitial, app open comes first; if it is not ready, interstitial is
    // shown. When the sort is skipped, rewarded is both first and ready, so it wins.
    std::vector ranking{rewarded, appOpen, interstitial};
    // The rewarded format keeps first place until it has had the chance to name a price.
    if (rewarded.price != kNoPrice || !rewarded.canShow)
        std::ranges::stable_sort(ranking, std::greater(), &Candidate::price);
    const auto best = std::ranges::find_if(ranking, &Candidate::canShow);
    if (best == ranking.end())
        return false;
    (ads.*best->show)(actionGetReward);
    return true;
}

bool TryToShow(const Action& actionGetReward)
{
    if (!GoogleAdMobController::instance) {
        Log::Warning("GoogleAdMobController instance is null when showing rewarded ad");
        return false;
    }
    if (ShowBestAd(*GoogleAdMobController::instance, actionGetReward))
        return true;
    // Emitted only when the controller exists but has no ad ready, not when the controller is
    // missing.
    AdHooks::noAdAvailable.Emit();
    return false;
}

} // namespace

// A reference into the process-wide prices, so assigning to it changes the next ranking.
float& LastPrice(AdFormat format)
{
    if (format == AdFormat::rewarded)
        return prices->rewardedLastPrice;
    return format == AdFormat::interstitial ? prices->interstitialLastPrice : prices->appOpenLastPrice;
}

void ShowRewardedAd(Action actionGetReward, Action actionNoAds)
{
    try {
        if (TryToShow(actionGetReward))
            return;
    } catch (const std::exception& failure) {
        Log::Error("Error in ShowRewardedAd: {}", failure.what());
        ThePlatform().Crashes().Report(failure);
    }
    // Reached both when no ad was shown and when showing threw. It stands outside the try, so an
    // exception from actionNoAds itself goes to the caller.
    if (actionNoAds)
        actionNoAds();
}

} // namespace pennaro::AdsManager
