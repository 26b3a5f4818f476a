/*
 * Checks which requests the leader board sends, and when, against a simulated studio and clock. A
 * launch or an opening posts the scores of a named player for all time, week and month, and the
 * lists are fetched as they are needed. Asked turns the request log into short marks and empties
 * it, so each check covers just what was sent since the call before.
 */
#include "data/content_queries.h"
#include "data/game_data.h"
#include "shell/boot/scene_controller.h"
#include "support/rivals.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LeaderBoard : public testing::Test {
protected:
    void LaunchAndSync(const Player::Preparation& prepare)
    {
        player.Launch(prepare);
        player.Wait(2s);
    }

    /// Since the last call: "20=7" for a post of 7 stars for the week, and "20?" for any other request about it.
    std::vector<std::string> Asked()
    {
        std::vector<std::string> asked;
        // The exchange takes the log and leaves an empty one for the next call. A single HTTP
        // request may carry several of the studio's requests in a batch.
        for (const HttpRequest& sent : std::exchange(player.platform.http.requests, {})) {
            if (sent.url != kStudioAddress)
                continue;
            const auto batch = nlohmann::json::parse(sent.body);
            for (const auto& request : batch.at("requests"))
                asked.push_back(request.value("type", "") + (request.contains("amount") ? "=" : "?") +
                                request.value("amount", ""));
        }
        return asked;
    }

    void Choose(std::string_view tab)
    {
        player.Tap(tab);
        AwaitLeaderBoard(player);
    }

    Player player;
};

TEST_F(LeaderBoard, AnUnnamedPlayerOnlyFollowsThePeriods)
{
    LaunchAndSync([](GameData&, LevelsDataBase& progress) {
        progress.stars = progress.allTimeStars = progress.weekStars = progress.monthStars = 9;
    });

    const GameData& record = GameData::Instance();
    const LevelsDataBase& progress = *Utilities::GetCurrentDataBase();
    EXPECT_THAT(Asked(), ElementsAre("19?", "20?", "21?"));
    EXPECT_THAT((std::array{record.allTimeId, record.weekId, record.monthId}),
                ElementsAre("all-time", "2025-W24", "2025-06"));
    // The all-time stars survive the change of period; those for the week and the month go back to
    // zero.
    EXPECT_THAT((std::array{progress.allTimeStars, progress.weekStars, progress.monthStars}), ElementsAre(9, 0, 0));
}

TEST_F(LeaderBoard, ANewWeekIsPostedAgainFromZero)
{
    LaunchAndSync(Ranked("ROBIN", 7));
    EXPECT_THAT(Asked(), ElementsAre("19=7", "20=7", "21=7"));

    // One day is enough to pass from 2025-W24 to 2025-W25, while the month stays the same.
    player.platform.clock.Advance(24 * 60 * 60);
    OpenLeaderBoard(player);

    // The three scores go out as before; then the zero of the new week is posted, and only after
    // that is the list fetched.
    EXPECT_THAT(Asked(), ElementsAre("19=7", "20=7", "21=7", "20=0", "20?"));
    EXPECT_EQ(GameData::Instance().weekId, "2025-W25");
    EXPECT_EQ(player.Reads("board/list/score"), "0");
}

TEST_F(LeaderBoard, EachListIsFetchedOnceInAShowing)
{
    Post(*player.studio, {.name = "FAR", .stars = 9, .country = "JP"});
    Post(*player.studio, {.name = "NEAR", .stars = 3});
    LaunchAndSync(Ranked("ROBIN", 7));
    OpenLeaderBoard(player);
    Asked();

    Choose("local");
    EXPECT_THAT(ListedNames(player), ElementsAre("ROBIN", "NEAR"));
    Choose("month");
    Choose("week");
    Choose("global");
    EXPECT_THAT(ListedNames(player), ElementsAre("FAR", "ROBIN", "NEAR"));
    // 20? is the local week and 21? the local month. The second look at the local week and the
    // return to the global one, fetched on opening, send nothing.
    EXPECT_THAT(Asked(), ElementsAre("20?", "21?"));

    player.Tap("back");
    player.Wait(0.5s);
    OpenLeaderBoard(player);
    EXPECT_THAT(Asked(), ElementsAre("19=7", "20=7", "21=7", "20?"));
}

TEST_F(LeaderBoard, AFailedPostOrFetchCanBeTriedAgain)
{
    LaunchAndSync(Ranked("ROBIN", 7));
    player.platform.http.offline = true;
    OpenLeaderBoard(player);
    EXPECT_THAT(ListedNames(player), IsEmpty());
    player.platform.http.offline = false;
    Choose("offline/tryAgain");
    EXPECT_THAT(ListedNames(player), ElementsAre("ROBIN"));

    // Answered with success, but the body is not JSON, which counts as a failure.
    player.platform.http.Answer("", {.status = 200, .body = "<html>"});
    Choose("allTime");
    EXPECT_THAT(ListedNames(player), IsEmpty());
    player.platform.http.Unscript();
    Asked();
    Choose("offline/tryAgain");
    // Only the list is asked for again; the scores had gone out already.
    EXPECT_THAT(Asked(), ElementsAre("19?"));
    EXPECT_FALSE(player.Sees("offline"));
}

TEST_F(LeaderBoard, ThePlayerMayLeaveWhileItWaitsAndLateAnswersOnlyReachTheRecord)
{
    LaunchAndSync(Ranked("ROBIN", 7));
    player.platform.clock.Advance(24 * 60 * 60);
    player.platform.http.Hang();
    player.Tap("leaderBoardMenu");
    player.Wait(1s);
    EXPECT_FALSE(player.CanTap("local"));
    player.Tap("back");
    Asked();

    player.platform.http.Unscript();
    player.Wait(3s);
    // No list is fetched for a closed screen, yet the new week reaches the record.
    EXPECT_THAT(Asked(), IsEmpty());
    EXPECT_EQ(GameData::Instance().weekId, "2025-W25");
}

TEST_F(LeaderBoard, AListThatArrivesAfterItsSceneHasGoneIsDropped)
{
    LaunchAndSync(Ranked("ROBIN", 7));
    OpenLeaderBoard(player);
    player.platform.http.Hang();
    // A plain tap, since Choose would wait for a list that is being held back.
    player.Tap("month");
    player.Wait(1.2s);
    const Handle<Node> oldScreen = player.Find("leaderBoard");
    SceneController::instance->LoadMainMenu();
    // The handle turns false once its node is gone. The answers are released after that, so they
    // find no screen of theirs.
    player.WaitUntil([&oldScreen] { return !oldScreen; });

    player.platform.http.Unscript();
    player.WaitForMenu();
    OpenLeaderBoard(player);
    EXPECT_THAT(ListedNames(player), ElementsAre("ROBIN"));
}

} // namespace
} // namespace pennaro
