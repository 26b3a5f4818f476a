/*
 * Takes the game from a cold start through the questions of a first launch to the menu, with slow,
 * failing or odd services in the way. The loader leaves when content, consent and its own progress
 * bar are all done, and nothing is fetched before the player has accepted and confirmed a
 * language. Content that cannot be had is replaced by an offline copy, which also has four levels.
 */
#include "data/content/loader_hooks.h"
#include "data/content_queries.h"
#include "engine/engine.h"
#include "engine/scene/scene_stack.h"
#include "shell/boot/scene_controller.h"
#include "shell/game_helper.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

class Loader : public testing::Test {
protected:
    bool IsInLoader() const { return TheEngine().Scenes().CurrentNumber() == kLoaderScene; }
    std::size_t LevelCount() const { return Utilities::GetCurrentDataBase()->levelProgresses.size(); }

    void Accept()
    {
        // The button has to be on screen before it can be tapped, and a start takes some frames to
        // get there.
        player.WaitFor("accept");
        player.Tap("acceptButton");
    }

    Player player;
    FakeHttp& http = player.platform.http;
};

TEST_F(Loader, AFirstLaunchAsksBeforeAnythingIsFetchedAndASecondDoesNot)
{
    // The system language is the first proposal; the player's own choice, German below, replaces
    // it for good.
    player.platform.device.info.systemLanguage = "fr";
    player.Start();
    player.WaitFor("accept");
    EXPECT_EQ(GameData::Instance().currentLanguage, static_cast<int>(GameLanguage::french));
    player.Tap("terms");
    player.Tap("privacy");
    Accept();
    player.Tap("languages/de");
    // A tap outside the panel must not dismiss the first choice of language, and three more
    // seconds must not start a fetch.
    player.TapAt({0, 900});
    player.Wait(3s);
    EXPECT_FALSE(player.Sees("languages/close"));
    EXPECT_TRUE(http.requests.empty());

    player.Tap("languages/ok");
    player.WaitForMenu();
    EXPECT_TRUE(GameHelper::instance->isFirstSession);
    EXPECT_EQ(player.platform.device.openedUrls,
              (std::vector{std::string(GameConsts::TERMS_OF_USE), std::string(GameConsts::PRIVACY_POLICY)}));

    // A newer version on the second launch shows that gameFirstVersion keeps the one first
    // installed.
    player.platform.device.info.appVersion = "1.32.0";
    player.Relaunch();
    EXPECT_FALSE(GameHelper::instance->isFirstSession);
    EXPECT_EQ(GameData::Instance().currentLanguage, static_cast<int>(GameLanguage::german));
    EXPECT_EQ(GameData::Instance().gameFirstVersion, "1.31.0");
}

TEST_F(Loader, AnAbandonedFirstLaunchAsksAgainButKeepsItsDate)
{
    player.Start();
    Accept();
    const std::int64_t firstOpen = GameData::Instance().firstOpenInUnixTime;
    // Leaves with the terms accepted but no language confirmed, so the launch counts as unfinished
    // and the questions return.
    player.Quit();
    player.platform.clock.Advance(1000);
    player.Start();
    Accept();

    EXPECT_NE(firstOpen, 0);
    EXPECT_EQ(GameData::Instance().firstOpenInUnixTime, firstOpen);
}

TEST_F(Loader, QuickContentStillGetsAWholeBarAndOneStart)
{
    player.Start();
    Accept();
    player.Tap("languages/ok");
    player.Wait(0.8s);
    // The content is ready after 0.8 s, yet the fade to the menu has not begun because the bar is
    // still filling.
    EXPECT_TRUE(GameHelper::instance->isGameInit);
    EXPECT_FALSE(player.Sees("faderImage"));

    // A repeated signal must not start the game twice, which would show as a second time request.
    LoaderHooks::contentReady.Emit();
    player.WaitForMenu();
    EXPECT_EQ(http.RequestsTo("get_time").size(), 1);
}

TEST_F(Loader, WaitsForSlowContent)
{
    http.Hang("data_worldwide");
    player.Start();
    Accept();
    player.Tap("languages/ok");
    player.Wait(4s);
    EXPECT_TRUE(IsInLoader());

    http.Unscript("data_worldwide");
    player.WaitForMenu();
    EXPECT_EQ(LevelCount(), 4);
}

TEST_F(Loader, WaitsForASlowConsent)
{
    player.platform.consent.leavesFormOpen = true;
    player.Start();
    Accept();
    player.Tap("languages/ok");
    // Far longer than a normal load, so the open form is what holds the game back.
    player.Wait(10s);
    EXPECT_TRUE(IsInLoader());
    EXPECT_FALSE(GameHelper::instance->isGameInit);

    player.platform.consent.DismissForm();
    player.WaitForMenu();
}

TEST_F(Loader, AStudioThatIsDownHangsOrTalksNonsenseMeansTheOfflineCopy)
{
    player.log.AllowErrors("");
    // Three kinds of failure in turn: no connection, no answer, and a successful status with a
    // page instead of data. The first logs its own event, the other two share
    // connection_failed_fire.
    http.offline = true;
    player.Launch();
    EXPECT_EQ(LevelCount(), 4);
    EXPECT_EQ(player.platform.analytics.Count("failed_before_login_fire"), 1);

    http.offline = false;
    http.Hang();
    player.Relaunch();
    http.Answer("", {200, "<html>Welcome to the hotel's network</html>"});
    player.Relaunch();

    EXPECT_EQ(LevelCount(), 4);
    EXPECT_EQ(player.platform.analytics.Count("connection_failed_fire"), 2);
    // The page is not taken for a country code either.
    EXPECT_EQ(GameData::Instance().countryCode, "WW");
}

TEST_F(Loader, AsksForTheCountryUntilItIsKnown)
{
    // Three letters, an empty answer and a failing status leave WW, the value for an unknown
    // country. RE, UK and AX are mapped to FR, GB and FI, and PE passes unchanged.
    const std::pair<HttpResponse, std::string> cases[] = {
        {{200, "USA"}, "WW"}, {{200, ""}, "WW"},   {{500, "US"}, "WW"}, {{200, "RE"}, "FR"},
        {{200, "UK"}, "GB"},  {{200, "AX"}, "FI"}, {{200, "PE"}, "PE"},
    };
    player.frameSeconds = 0.2f;
    player.Launch();
    for (const auto& [answer, country] : cases) {
        // Set back because a known country is not asked for again, and the later cases would
        // otherwise test nothing.
        GameData::Instance().countryCode = "WW";
        http.Answer("country", answer);
        player.Relaunch();
        EXPECT_EQ(GameData::Instance().countryCode, country) << answer.body;
    }

    // The last case left PE in place, so this launch has no reason to ask.
    http.requests.clear();
    player.Relaunch();
    EXPECT_TRUE(http.RequestsTo("country").empty());
}

} // namespace
} // namespace pennaro
