/*
 * Takes the ads from the consent check to the first requests, each step continuing in the callback
 * of the one before. An error in the consent update or in the form is logged and still leads to
 * Init. Only a form step that ends without error and without leave to request ads stops before the
 * SDK is started.
 */
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/ad_hooks.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/ads/network_consents.h"
#include "services/analytics/events_manager.h"

namespace pennaro {
namespace {

constexpr int kLastApiLevelNotAsked = 23;
constexpr std::string_view kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

void AskForNotificationPermission()
{
    Device& device = ThePlatform().Machine();
    // The comparison is strict: a device at level 23 is not asked, one at level 24 is, unless it
    // already has the permission.
    if (device.Info().androidApiLevel > kLastApiLevelNotAsked && !device.HasPermission(kNotificationPermission))
        device.AskForPermission(kNotificationPermission);
}

void LogConsentFailure(std::string_view error, std::string_view eventName)
{
    Log::Error("{}", error);
    EventsManager::LogEventWithLanguageParameter(eventName);
}

} // namespace

void GoogleAdMobController::InitializeAdMob()
{
    // Set before any ad can raise an event, since the handlers change GameData and the slots
    // without a lock.
    ThePlatform().Ads().RaiseEventsOnMainThread();
    ThePlatform().Consent().Update(
        WhileAlive(*this, [this](const AdConsent::Error& error) { OnConsentInfoUpdated(error); }));
}

void GoogleAdMobController::OnConsentInfoUpdated(const AdConsent::Error& consentError)
{
    if (consentError) {
        LogConsentFailure(*consentError, EventsManager::EventConsentError);
        Init();
        return;
    }
    ThePlatform().Consent().ShowFormIfRequired(
        WhileAlive(*this, [this](const AdConsent::Error& error) { OnFormDismissed(error); }));
}

void GoogleAdMobController::OnFormDismissed(const AdConsent::Error& formError)
{
    AdConsent& consent = ThePlatform().Consent();
    if (formError) {
        LogConsentFailure(*formError, EventsManager::EventFormError);
        Init();
    } else if (consent.CanRequestAds()) {
        // The networks are told before Init, so that the choice is in place when the SDK starts.
        // The error paths skip this step.
        consent.TellNetworks(NetworkConsents(consent.Status()));
        Init();
    } else {
        // The game goes on without ads.
        AdHooks::consentStepDone.Emit();
    }
}

void GoogleAdMobController::Init()
{
    // First, so that start-up never waits for the SDK.
    AdHooks::consentStepDone.Emit();
    ThePlatform().Ads().Start(WhileAlive(*this, [this] { HandleInitCompleteAction(); }));
    AskForNotificationPermission();
}

// The first requests wait for this callback, so they do not reach an SDK that is still starting.
void GoogleAdMobController::HandleInitCompleteAction()
{
    StartLoadingAds();
}

void GoogleAdMobController::StartLoadingAds()
{
    RequestRewardedAd();
    RequestAppOpenAd();
    RequestInterstitialAd();
}

} // namespace pennaro
