/*
 * Lets the game ask a server for the time on a scripted HTTP fake and checks the state, the clock
 * and the announcements that follow. A return from the background normally triggers the request,
 * so StayAway() drives most tests. If the time answer is unusable, a probe of the connection
 * decides between noApiYeaInternet and noInternet. The same return also brings the check for a new
 * day, which ends a champion's run.
 */
#include "data/content_queries.h"
#include "data/fire_store_data.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/web.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

class InternetClock : public testing::Test {
protected:
    InternetClock()
    {
        player.Launch();
        helper = GameHelper::instance;
        helper->takeInternetTime.Connect(*helper, [this] { ++announcements; });
        // Launching makes requests of its own; dropping them lets the counts in the tests start
        // from zero.
        http.requests.clear();
    }

    std::size_t TimeRequests() const { return http.RequestsTo("get_time").size(); }

    Player player;
    FakeHttp& http = player.platform.http;
    Handle<GameHelper> helper;
    int announcements = 0;
};

TEST_F(InternetClock, RunsOnFromTheServersTimeWhateverTheDeviceSays)
{
    // Ten minutes ahead of the device, so the two clocks cannot be confused. The line break after
    // the number must be tolerated.
    const std::int64_t serverTime = player.platform.clock.now.unixSeconds + 600;
    http.Answer("get_time", {200, std::to_string(serverTime) + "\n"});
    helper->GetInternetTime();
    // A second call while the first is under way sends no further request.
    helper->GetInternetTime();
    // Until a frame delivers the answer, the state stays at noInternet.
    EXPECT_EQ(helper->internetState, InternetState::noInternet);
    player.Frame();
    player.platform.clock.Advance(30);

    EXPECT_EQ(helper->internetState, InternetState::yesApi);
    EXPECT_EQ(helper->InternetNow(), serverTime + 30);
    EXPECT_EQ(TimeRequests(), 1);
    EXPECT_EQ(announcements, 1);
}

TEST_F(InternetClock, ABadAnswerLeavesTheVerdictToTheProbe)
{
    // Not a number, nothing at all, one more than a signed 32-bit integer holds, and a good number
    // under a failing status.
    for (const HttpResponse& answer : {HttpResponse{200, "abc"}, {200, ""}, {200, "2147483648"}, {503, "1000"}}) {
        http.Answer("get_time", answer);
        player.StayAway(1s);
        EXPECT_EQ(helper->internetState, InternetState::noApiYeaInternet) << answer.body;
    }
    http.offline = true;
    player.StayAway(1s);

    EXPECT_EQ(helper->internetState, InternetState::noInternet);
    EXPECT_EQ(player.platform.analytics.Count("api_clock_fail_internet_success"), 4);
    EXPECT_EQ(player.platform.analytics.Count("api_clock_fail_internet_fail"), 1);
    // A failure is announced as well: four bad answers and one time offline.
    EXPECT_EQ(announcements, 5);
}

TEST_F(InternetClock, ALateProbeDoesNotUndoANewerSuccess)
{
    http.Answer("get_time", {500});
    // The probe that follows the failed request gets no answer yet and is overtaken by the second
    // return, which succeeds.
    http.Hang("ping");
    player.StayAway(1s);
    http.Unscript("get_time");
    player.StayAway(1s);
    // Gives the older probe time to end; its outcome must not replace the newer state.
    player.Wait(6s);

    EXPECT_EQ(helper->internetState, InternetState::yesApi);
}

TEST_F(InternetClock, AListenerEndsWithItsScene)
{
    int heard = 0;
    // Tied to the menu, which goes when the new language reloads the scene. The fixture's listener
    // is tied to the helper, which stays, so it hears both returns.
    helper->takeInternetTime.Connect(*MainMenuController::instance, [&heard] { ++heard; });
    player.StayAway(1s);
    player.Tap("settingsButton");
    player.Tap("settings/language");
    player.Tap("languages/es");
    player.Tap("languages/ok");
    player.WaitForMenu();
    player.StayAway(1s);

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(announcements, 2);
}

TEST_F(InternetClock, OnlyAnOrdinaryReturnAsksAgain)
{
    // Coming back from a page the game itself opened announces the time without asking for it
    // again.
    Utilities::OpenPrivacyPolicy();
    player.StayAway(1min);
    EXPECT_EQ(TimeRequests(), 0);
    EXPECT_EQ(announcements, 1);

    const int dismissals = player.platform.notifications.dismissals;
    player.StayAway(1min);
    EXPECT_EQ(TimeRequests(), 1);
    EXPECT_EQ(player.platform.notifications.dismissals, dismissals + 1);
}

TEST_F(InternetClock, ANewDayEndsTheChampionsRunUnlessOneOfItsQuestionsIsOnScreen)
{
    LevelsDataBase& database = *Utilities::GetCurrentDataBase();
    const auto drawRun = [&database] {
        database.championObject = std::make_shared<ChampionObject>();
        database.championObject->levelProgress->levels = Utilities::GetListOfLevels(1);
    };
    drawRun();
    // Any value but 0 would do, to show that the new day resets it.
    database.championQuestionSolvedDay = 3;
    player.StayAway(1h);
    EXPECT_TRUE(database.championObject);
    player.StayAway(24h);
    EXPECT_FALSE(database.championObject);
    EXPECT_EQ(database.championQuestionSolvedDay, 0);

    MainMenuController& menu = *MainMenuController::instance;
    // Without isChampionEnter the question on screen belongs to a level, so the run may go at
    // once.
    menu.GoToScreen(Screens::gamePlay);
    player.Wait(0.4s);
    drawRun();
    player.StayAway(24h);
    EXPECT_FALSE(database.championObject) << "a level question is on screen";

    drawRun();
    // Must be set before the screen opens. A run whose question is being played is kept and marked
    // needsToDelete instead of being pulled away, and the relaunch below removes it.
    menu.isChampionEnter = true;
    menu.GoToScreen(Screens::gamePlay);
    player.Wait(0.4s);
    player.StayAway(24h);
    ASSERT_TRUE(database.championObject);
    EXPECT_TRUE(database.championObject->needsToDelete);

    player.Relaunch();
    // Fetched afresh, because the reference above was taken before the relaunch.
    EXPECT_FALSE(Utilities::GetCurrentDataBase()->championObject);
}

TEST_F(InternetClock, TryingAgainAsksAndActsWithoutWaiting)
{
    // With no answer to come, the action and the closing of the dialog cannot have waited for one.
    http.Hang("get_time");
    int actions = 0;
    PopUpManager::Instance->OpenNoInternetPopUp([&actions] { ++actions; });
    player.Tap("noInternet/tryAgain");

    EXPECT_EQ(TimeRequests(), 1);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(PopUpManager::Instance->OpenCount(), 0);
}

TEST_F(InternetClock, AnAddressThatIsNotOfTheWebIsNeitherFetchedNorOpened)
{
    // The time address comes from remote data, so its scheme is checked before fetching; the
    // refusal counts as a failed time request and leads to the probe.
    FireStoreData::Instance().timerURL = "file:///etc/hostname";
    Utilities::OpenURL("file:///bin/sh");
    player.StayAway(1s);

    EXPECT_TRUE(http.RequestsTo("file:").empty());
    EXPECT_TRUE(player.platform.device.openedUrls.empty());
    EXPECT_EQ(helper->internetState, InternetState::noApiYeaInternet);
}

} // namespace
} // namespace pennaro
