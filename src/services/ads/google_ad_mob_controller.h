#pragma once

#include "engine/scene/component.h"
#include "platform/ad_consent.h"
#include "services/ads/ad_slot.h"

namespace pennaro {

/// The one ads controller of the process: it settles consent, starts the SDK and keeps an ad of each format ready.
/// The game asks for videos through AdsManager.
class GoogleAdMobController : public Component {
public:
    static inline Handle<GoogleAdMobController> instance;

    explicit GoogleAdMobController(Binding& binding);

    /// Once per process. AdHooks::consentStepDone follows, whatever the outcome.
    void InitializeAdMob();
    void HandleExpiredAds();

    void RequestRewardedAd() { rewardedAd.Request(); }
    void RequestInterstitialAd() { interstitialAd.Request(); }
    void RequestAppOpenAd() { appOpenAd.Request(); }

    bool CanShowRewardedAd() { return rewardedAd.CanShow(); }
    bool CanShowInterstitialAd() { return interstitialAd.CanShow(); }
    bool CanShowAppOpen() { return appOpenAd.CanShow(); }

    void ShowRewardedAd(const Action& actionGetReward);
    // The substitutes pay when they close, and at once when they cannot be shown.
    void ShowInterstitialAd(const Action& actionGetReward);
    void ShowAppOpen(const Action& actionGetReward);

protected:
    void OnFrame(float seconds) override;
    void OnPause() override { isApplicationQuitting = false; }
    void OnQuit() override;

private:
    using ClosedHandler = void (GoogleAdMobController::*)();

    static constexpr float intervalExpiredCheck = 240;

    void OnConsentInfoUpdated(const AdConsent::Error& consentError);
    void OnFormDismissed(const AdConsent::Error& formError);
    void Init();
    void HandleInitCompleteAction();
    void StartLoadingAds();

    AdSlot MakeSlot(AdFormat format, std::string unitId, ClosedHandler onClosed);
    void OnAdPaid(AdFormat format, std::int64_t microUnits) const;
    void OnShowFailed(AdSlot& slot);
    void RewardedAdClosed();
    void InterstitialAdClosed();
    void AppOpenClosed();

    void ShowSubstitute(AdSlot& slot, const Action& actionGetReward, const Action& prepare);
    void RewardOnClose(const AdSlot& slot, const Action& actionGetReward);
    bool RewardAtEndOfFrame(AdFormat format, const Action& actionGetReward);

    std::string rewardAdsIdAndroid = Value<std::string>("rewardAdsIdAndroid");
    std::string admobInterstitialIDAndroid = Value<std::string>("admobInterstitialIDAndroid");
    std::string appOpenIdAndroid = Value<std::string>("appOpenIdAndroid");
    AdSlot rewardedAd = MakeSlot(AdFormat::rewarded, rewardAdsIdAndroid, &GoogleAdMobController::RewardedAdClosed);
    AdSlot interstitialAd =
        MakeSlot(AdFormat::interstitial, admobInterstitialIDAndroid, &GoogleAdMobController::InterstitialAdClosed);
    AdSlot appOpenAd = MakeSlot(AdFormat::appOpen, appOpenIdAndroid, &GoogleAdMobController::AppOpenClosed);
    /// Owns the connection that pays for the substitute being shown.
    std::optional<Object> rewardHook;
    float timer = 0;
    bool isApplicationQuitting = false;
};

} // namespace pennaro
