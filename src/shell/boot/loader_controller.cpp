/*
 * Takes the player from the loader scene to the menu. StartInitData starts two things side by
 * side: RunBar, which fills the bar, and InitData, which sets off the content and consent steps.
 * Their signals come back to FinishLoadingFireStore and FinishLoadingAdmob in either order, and
 * the second to arrive calls FinishLoadingData. That starts the process-wide services if they are
 * not yet running and releases RunBar to load the menu.
 */
#include "shell/boot/loader_controller.h"

#include "data/content/fire_base.h"
#include "data/content/fire_store_init.h"
#include "data/content/loader_hooks.h"
#include "data/content/offline_data.h"
#include "data/content_queries.h"
#include "data/deferred.h"
#include "data/device_clock.h"
#include "data/game_data.h"
#include "data/language_codes.h"
#include "data/pictures/images_data.h"
#include "engine/animation/tween.h"
#include "localisation/languagecontroller.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/ad_hooks.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/analytics/events_manager.h"
#include "services/push/firebase_notification_controller.h"
#include "shell/boot/country_lookup.h"
#include "shell/boot/scene_controller.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/sound/sound_controller.h"
#include "shell/web.h"

namespace pennaro {
namespace {

void StartProcessWideServices(GameHelper& helper)
{
    helper.InitGameHelper();
    // The day check that follows the answer works on the current database, so the clock is asked
    // only after the content is ready.
    helper.GetInternetTime();
    FirebaseNotificationController::InitializeNotification();
    ImagesData::InitImagesData();
    // A reference into GameData, so the assignment is stored there. Once a version replaces
    // "none", later updates of the app leave it alone.
    if (std::string& firstVersion = GameData::Instance().gameFirstVersion; firstVersion == "none")
        firstVersion = ThePlatform().Machine().Info().appVersion;
    EventsManager::LogEventUserStatus();
    helper.isGameInit = true;
}

} // namespace

LoaderController::LoaderController(Binding& binding) : Component(binding)
{
    instance = this;
    // Connected before InitData can start any work, so that an early signal is not missed.
    LoaderHooks::contentReady.Connect(*this, &LoaderController::FinishLoadingFireStore);
    LoaderHooks::settingsFaulted.Connect(*this, FirestoreFaulted);
    LoaderHooks::settingsCanceled.Connect(*this, FirestoreCanceled);
    LoaderHooks::levelsFailed.Connect(*this, FirestoreDataFailed);
    AdHooks::consentStepDone.Connect(*this, &LoaderController::FinishLoadingAdmob);

    for (const auto* button : {"acceptButton", "terms", "privacy"})
        OnClick(button, [] { SoundController::Play("click"); });
    OnClick("acceptButton", &LoaderController::AcceptButton);
    OnClick("terms", Utilities::OpenTermOfUse);
    OnClick("privacy", Utilities::OpenPrivacyPolicy);
}

void LoaderController::InitLoaderContoller()
{
    GameData& player = GameData::Instance();
    // A player whose record already holds level databases skips the acceptance, even if the
    // first-entry flag is still set.
    if (!player.isFirstEnter || !player.levelsDataBase.empty()) {
        ShowLoadingView();
        StartInitData();
        return;
    }
    player.currentLanguage = Utilities::GetPlayerPhoneSystemLanguage();
    accept->Show();
    if (player.firstOpenInUnixTime == 0)
        player.firstOpenInUnixTime = Utilities::GetDateTimeNow().unixSeconds;
}

// Does not start the load: the bar and InitData wait until StartInitData is called.
void LoaderController::AcceptButton()
{
    PopUpManager::Instance->OpenLanguagesPopup();
    ShowLoadingView();
}

void LoaderController::ShowLoadingView() const
{
    loading->Show();
    accept->Hide();
}

void LoaderController::StartInitData()
{
    StartTask(RunBar());
    Languagecontroller::Localize(*loaderText, Languagecontroller::loading_splash_screen);
    StartTask(Utilities::WaitFrameFunction([this] { InitData(); }));
}

void LoaderController::InitData()
{
    // On a later visit to the loader in the same process, the consent step is not repeated, so its
    // flag is set by hand; without that, RunBar would wait forever.
    if (GameHelper::instance->isGameInit) {
        FireStoreInit::Initialize();
        FinishLoadingAdmob();
    } else {
        FireBase::FireBaseInitilaize();
        GoogleAdMobController::instance->InitializeAdMob();
    }
    // A failed lookup leaves "WW" in place, so the next load asks again. The bar does not wait for
    // the answer.
    if (GameData::Instance().countryCode == "WW")
        StartTask(LookUpCountry());
}

Task LoaderController::RunBar()
{
    const TweenStep fill = [this](float share) { loadingImage->SetShare(share); };
    // The bar's time is a minimum: with a loadingTime of 3 seconds, content ready after 1 second
    // opens the menu at 3, and content ready after 5 opens it at 5.
    co_await Tween(loadingTime, Easing::linear, fill);
    // The menu shows the levels, so whatever a restore puts back must be there first.
    Wait ready = Until([this] { return finishLoadingData && !OfflineData::IsRestoring(); });
    co_await ready;
    SceneController::instance->LoadMainMenu();
}

// Sets no flag of its own: loading still finishes only through contentReady.
void LoaderController::FallBackOnOfflineCopy()
{
    EventsManager::LogEventWithLanguageParameter(Utilities::GetCurrentDataBase()
                                                     ? EventsManager::EventFirebaseConnectionFailed
                                                     : EventsManager::EventFirebaseFailBeforeLogin);
    OfflineData::LoadCurrentDataBase();
}

void LoaderController::FinishLoadingFireStore()
{
    finishLoadFireStore = true;
    if (finishLoadAdmob)
        FinishLoadingData();
}

void LoaderController::FinishLoadingAdmob()
{
    finishLoadAdmob = true;
    if (finishLoadFireStore)
        FinishLoadingData();
}

void LoaderController::FinishLoadingData()
{
    // A repeated signal can bring control here again; this test keeps the services from being
    // started twice.
    if (!GameHelper::instance->isGameInit)
        StartProcessWideServices(*GameHelper::instance);
    finishLoadingData = true;
}

} // namespace pennaro
