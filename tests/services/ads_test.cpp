/*
 * Plays the game's advertising from consent to payment against a fake ad SDK. Hooks, rewards and
 * refusals append words to one story, so a test can compare the order of events as well as their
 * number. Starting up and watching an ad both run a second of frames and then hand over the story
 * so far, leaving it empty for the next step. The fake's settings decide which formats get an ad,
 * which can be shown, what they earn and which calls throw.
 */
#include "app/game_types.h"
#include "data/content/fire_base.h"
#include "data/game_data.h"
#include "engine/scene/scene_stack.h"
#include "services/ads/ad_hooks.h"
#include "services/ads/ads_manager.h"
#include "services/ads/google_ad_mob_controller.h"
#include "support/fakes/fake_platform.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using enum AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Story = std::vector<std::string>;

constexpr std::string_view kController = R"(<GoogleAdMobController rewardAdsIdAndroid="rewarded unit"
    admobInterstitialIDAndroid="interstitial unit" appOpenIdAndroid="app-open unit"/>)";

class AdsTest : public testing::Test {
protected:
    AdsTest()
    {
        AddGameTypes();
        *FireBase::isFirebaseInit = true;
        // Records "loader late" if the SDK has already started, so a plain "loader" proves that
        // the consent step was announced first.
        AdHooks::consentStepDone.Connect(shell, [this] { story.push_back(sdk.started ? "loader late" : "loader"); });
        AdHooks::leavingForAd.Connect(shell, [this] { story.push_back("leaving"); });
        AdHooks::overlayWanted.Connect(shell, [this](bool wanted) { story.push_back(wanted ? "block" : "unblock"); });
        AdHooks::noAdAvailable.Connect(shell, [this] { story.push_back("notice"); });
        stage.Build(kController);
    }

    void Wait(float seconds)
    {
        // An eighth of a second is exact in binary, so one second is exactly eight frames.
        for (constexpr float kFrame = 0.125f; seconds > 0; seconds -= kFrame) {
            platform.Poll(kFrame);
            stage.Frame(kFrame);
        }
    }

    Story StartUp()
    {
        GoogleAdMobController::instance->InitializeAdMob();
        Wait(1);
        return std::exchange(story, {});
    }

    void Ask()
    {
        // Both actions are recorded, since an ad that closes early or fails must run neither.
        AdsManager::ShowRewardedAd([this] { story.push_back("reward"); }, [this] { story.push_back("no ads"); });
    }

    Story Watch()
    {
        Ask();
        Wait(1);
        return std::exchange(story, {});
    }

    /// While it is the only one that can be shown.
    Story Watch(AdFormat format)
    {
        // Blocks all three formats, then frees the wanted one. The block is lifted again after the
        // viewing.
        sdk.unshowable = {rewarded, interstitial, appOpen};
        sdk.unshowable.erase(format);
        Story outcome = Watch();
        sdk.unshowable.clear();
        return outcome;
    }

    TemporaryFolder data;
    FakePlatform platform{data.Path()};
    // Refers into platform and so has to stand after it.
    FakeAds& sdk = platform.ads;
    Stage stage;
    Object shell;
    Story story;
};

TEST_F(AdsTest, StartUpTellsTheLoaderFirstAndThenLoadsEveryFormat)
{
    const auto first = GoogleAdMobController::instance;
    // A second controller is built from the same markup; it must neither replace the first nor
    // stay in the scene.
    stage.Build(kController);
    // At this level the notification permission is asked for; at the fake's own level, as the
    // consent test shows, it is not.
    platform.device.info.androidApiLevel = 24;

    EXPECT_THAT(StartUp(), ElementsAre("loader"));
    EXPECT_EQ(GoogleAdMobController::instance, first);
    EXPECT_EQ(stage.engine.Scenes().Scene().ChildCount(), 0);
    EXPECT_TRUE(sdk.eventsOnMainThread);
    EXPECT_THAT(sdk.requested, ElementsAre(rewarded, appOpen, interstitial));
    EXPECT_EQ(sdk.unitIds[appOpen], "app-open unit");
    EXPECT_THAT(platform.device.permissionsAskedFor, ElementsAre("android.permission.POST_NOTIFICATIONS"));
}

TEST_F(AdsTest, OnlyObtainedConsentCountsAsConsent)
{
    StartUp();
    const std::vector<NetworkConsent> refused{
        {1, "gdpr_status", false}, {1, "ccpa_status", true}, {2, "do_not_sell", true}, {6, "gdpr", "0"}};
    EXPECT_THAT(platform.consent.told, IsSupersetOf(refused));

    platform.consent.status = ConsentStatus::obtained;
    StartUp();
    // The values differ in type as well as content: a truth value, a number and a text.
    const std::vector<NetworkConsent> given{{2, "do_not_sell", false}, {5, "gdpr_consent", 1}, {6, "gdpr", "1"}};
    EXPECT_THAT(platform.consent.told, IsSupersetOf(given));
    EXPECT_THAT(platform.device.permissionsAskedFor, IsEmpty());
}

TEST_F(AdsTest, AdsStartDespiteConsentErrors)
{
    stage.log.AllowErrors("unreachable");
    platform.consent.updateError = "unreachable";
    EXPECT_THAT(StartUp(), ElementsAre("loader"));
    EXPECT_EQ(platform.consent.formRequests, 0);
    // Reset while being checked, so that the second start has to set it again.
    EXPECT_TRUE(std::exchange(sdk.started, false));

    // Moves the error from the update to the form, so the update now succeeds and the form fails.
    std::swap(platform.consent.updateError, platform.consent.formError);
    EXPECT_THAT(StartUp(), ElementsAre("loader"));
    EXPECT_TRUE(sdk.started);
    EXPECT_THAT(platform.consent.told, IsEmpty());
    EXPECT_EQ(platform.analytics.Count("consent_error"), 1);
    EXPECT_EQ(platform.analytics.Count("form_error"), 1);
}

TEST_F(AdsTest, WhenAdsAreForbiddenTheGameGoesOnWithout)
{
    platform.consent.allowsAds = false;

    EXPECT_THAT(StartUp(), ElementsAre("loader"));
    EXPECT_FALSE(sdk.started);
    EXPECT_THAT(Watch(), ElementsAre("notice", "no ads"));
}

TEST_F(AdsTest, AWatchedVideoPaysAndIsCounted)
{
    sdk.prices[rewarded] = 1500;
    StartUp();

    EXPECT_THAT(Watch(), ElementsAre("leaving", "block", "unblock", "reward"));
    sdk.viewing = FakeAds::Viewing::closedEarly;
    EXPECT_THAT(Watch(), ElementsAre("leaving", "block", "unblock"));

    // The viewing that was closed early counts and earns as well; only its reward is withheld. Two
    // views at 1500 make 3000 millionths, which is 0.003.
    EXPECT_EQ(GameData::Instance().rewardedCounter, 2);
    EXPECT_FLOAT_EQ(GameData::Instance().totalAdRevenue, 0.003f);
    EXPECT_FLOAT_EQ(GameData::Instance().totalLTV, 0.003f);
    EXPECT_EQ(platform.analytics.Count("first_rewarded"), 1);
    EXPECT_THAT(platform.analytics.ParametersOf("ad_source"),
                IsSupersetOf({EventParameter{"from", "rewarded"}, EventParameter{"source", "FakeAdapter"}}));
}

TEST_F(AdsTest, SubstitutesPayWhenTheyClose)
{
    StartUp();

    EXPECT_THAT(Watch(appOpen), ElementsAre("block", "unblock", "reward"));
    for (int count = 1; count <= 6; ++count) {
        EXPECT_THAT(Watch(interstitial), ElementsAre("leaving", "block", "unblock", "reward"));
        // The event comes with the fifth viewing, and the sixth shows that it is not sent again.
        EXPECT_EQ(platform.analytics.Count("user_show_five_interstitial"), count < 5 ? 0 : 1);
    }
    EXPECT_EQ(platform.analytics.Count("app_open_finish"), 1);
    EXPECT_EQ(platform.analytics.Count("first_interstitial"), 1);
}

TEST_F(AdsTest, TheBestPriceWinsOnceTheRewardedFormatHasNamedOne)
{
    struct Case {
        float rewardedPrice, appOpenPrice, interstitialPrice;
        std::set<AdFormat> unshowable;
        AdFormat winner;
    };
    // A price of -1 stands for a format that has named none. In the first case the rewarded format
    // has none and wins although 0.003 is on offer; in the second its 0.002 loses to 0.003. The
    // third is a tie, which it keeps. In the fifth, even a price of 0 beats -1, and in the last
    // the highest price cannot be shown, so 0.003 beats 0.002.
    const Case cases[] = {
        {-1, 0.003f, -1, {}, rewarded},        {0.002f, 0.003f, -1, {}, appOpen},
        {0.002f, -1, 0.002f, {}, rewarded},    {-1, -1, -1, {rewarded}, appOpen},
        {-1, -1, 0, {rewarded}, interstitial}, {0.002f, 0.009f, 0.003f, {appOpen}, interstitial},
    };
    StartUp();

    for (const Case& each : cases) {
        AdsManager::LastPrice(rewarded) = each.rewardedPrice;
        AdsManager::LastPrice(appOpen) = each.appOpenPrice;
        AdsManager::LastPrice(interstitial) = each.interstitialPrice;
        sdk.unshowable = each.unshowable;
        sdk.shown.clear();
        Watch();
        // The loop variable refers into the array, so subtracting the array's start gives the
        // number of the case.
        EXPECT_THAT(sdk.shown, ElementsAre(each.winner)) << "case " << &each - cases;
    }
}

TEST_F(AdsTest, AFailedLoadIsRetriedEveryTenSeconds)
{
    // No format gets an ad from here on.
    sdk.filled.clear();
    StartUp();
    EXPECT_THAT(Watch(), ElementsAre("notice", "no ads"));
    sdk.requested.clear();

    // Starting up and watching have used a second each, so ten seconds are over after this wait,
    // and the retry falls into the two that follow.
    Wait(8);
    EXPECT_THAT(sdk.requested, IsEmpty());
    Wait(2);
    EXPECT_THAT(sdk.requested, ElementsAre(interstitial, rewarded, appOpen));

    sdk.filled = {rewarded};
    Wait(10);
    // The first load and the first retry failed; the second retry found an ad.
    EXPECT_EQ(platform.analytics.Count("admob_rewarded_failed"), 2);
    EXPECT_EQ(Watch().back(), "reward");
}

TEST_F(AdsTest, AStaleAdIsReplacedAndNeverShown)
{
    StartUp();
    platform.clock.Advance(55 * kSecondsPerMinute);
    // The old ads are refused, and new ones load during the same second, so the next request pays.
    EXPECT_THAT(Watch(), ElementsAre("notice", "no ads"));
    EXPECT_EQ(Watch().back(), "reward");

    platform.clock.Advance(55 * kSecondsPerMinute);
    // Without new ads, the slots cannot be refilled during the four minutes that follow.
    sdk.filled.clear();
    Wait(240);
    EXPECT_EQ(platform.analytics.Count("ad_expired"), 3);
    // An empty interstitial slot does not expire again; the other two do.
    GoogleAdMobController::instance->HandleExpiredAds();
    EXPECT_EQ(platform.analytics.Count("ad_expired"), 5);
}

TEST_F(AdsTest, AFailedShowRunsNeitherActionAndReloads)
{
    StartUp();
    sdk.viewing = FakeAds::Viewing::failsToShow;
    EXPECT_THAT(Watch(rewarded), ElementsAre("leaving", "block", "unblock"));
    // The failed app-open ad has to be replaced within this second, because the viewing below
    // needs a new one.
    EXPECT_THAT(Watch(appOpen), ElementsAre("block", "unblock"));

    sdk.viewing = FakeAds::Viewing::toTheEnd;
    EXPECT_THAT(Watch(appOpen), ElementsAre("block", "unblock", "reward"));
}

TEST_F(AdsTest, AThrowingSdkLeavesTheGameRunningAndPaysNothingTwice)
{
    stage.log.AllowErrors("The ad is broken");
    platform.crashes.enabled = true;
    // Assigning a new set here and below replaces the one before, so a single call is broken at a
    // time.
    sdk.throwing = {FakeAds::Call::events};
    StartUp();
    EXPECT_TRUE(stage.log.Contains("Exception in AppOpenAd.Load callback: The ad is broken"));

    sdk.throwing = {FakeAds::Call::show};
    // Passes the ten seconds until the retry, which loads the ads that failed at the start.
    Wait(11);
    EXPECT_THAT(Watch(rewarded), ElementsAre("leaving", "block", "unblock"));
    // A substitute pays when it closes, so it pays even though Show throws, whereas the rewarded
    // video above does not.
    EXPECT_THAT(Watch(appOpen), ElementsAre("block", "unblock", "reward"));

    sdk.throwing = {FakeAds::Call::adapterClassName};
    EXPECT_THAT(Watch(appOpen), ElementsAre("block", "unblock", "reward"));

    sdk.throwing = {FakeAds::Call::canShow};
    // An exception while choosing an ad leads straight to the refusal, without the notice.
    EXPECT_THAT(Watch(), ElementsAre("no ads"));
    EXPECT_THAT(platform.crashes.reports, ElementsAre("The ad is broken"));
}

TEST_F(AdsTest, EventsAfterTheQuitChangeNothing)
{
    sdk.prices[rewarded] = 1500;
    StartUp();
    // Asks without running a frame, so the video's events are still to come when the game quits.
    Ask();
    // Already in the background, or the video would announce a pause, which calls the quit off.
    stage.engine.Leave(Absence::windowInactive);
    stage.engine.Quit();
    Wait(1);

    // The video did play, so the zeros below come from events that were ignored and not from a
    // missing ad.
    EXPECT_THAT(sdk.shown, ElementsAre(rewarded));
    EXPECT_EQ(GameData::Instance().rewardedCounter, 0);
    EXPECT_EQ(GameData::Instance().totalAdRevenue, 0);
}

} // namespace
} // namespace pennaro
