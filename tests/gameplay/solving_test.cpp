/*
 * Plays questions through a simulated player and checks what a solve leaves behind on screen, in
 * the record, in the shared texts and in the analytics. Settings and level locks are put in place
 * before or during the launch; after that a test opens a question, solves it and either goes on
 * with Next or leaves half way. The record and the database are reached through global accessors,
 * so the tests read and change the same objects as the running game.
 */
#include "data/content_queries.h"
#include "data/fire_store_data.h"
#include "gameplay/question/solve_rules.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/widgets/progress_bar.h"
#include "support/quiz_player.h"

#include <gmock/gmock.h>

#include <ranges>

namespace pennaro {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Solving : public testing::Test {
protected:
    void SolveAndSkip(std::string_view answer)
    {
        player.OpenQuestion(answer);
        player.Solve();
        player.Skip();
    }

    // Equal bounds make the drawn prize exactly 10, and the factor of 5 makes the one claimed by
    // video 50.
    void LaunchWithAPrizeOfTenForEverySolve()
    {
        player.content.Set("prizeInterval", "1");
        player.content.Set("prizeAmount", R"({"min": 10, "max": 10})");
        player.content.Set("multiplePrize", "5");
        LaunchWithTheSecondLevelAt(50);
        GameData::Instance().coins = 0;
    }

    // Locks each level but the first, which stays as launched. The locked ones cost 50 stars, out
    // of reach of the few solves in a test, and the second costs the given number.
    void LaunchWithTheSecondLevelAt(int stars)
    {
        player.Launch([stars](GameData&, LevelsDataBase& database) {
            for (const LevelRef& level : database.levelProgresses | std::views::drop(1)) {
                level->levelState = LevelState::locked;
                level->starAmount = 50;
            }
            // Has to follow the loop, which has just set this level to 50 as well.
            database.levelProgresses[1]->starAmount = stars;
        });
    }

    static int Coins() { return GameData::Instance().coins; }

    QuizPlayer player;
};

TEST(SolveRules, ThePrizeBarAndTheRatingDialogKeepTheirCycles)
{
    // With four solves to a prize, the first fills the bar from 0 to a quarter, the fourth from
    // 0.75 to 1 with the prize due, and the fifth starts again from 0.
    EXPECT_EQ(PrizeProgressAt(1, 4), (PrizeProgress{0, 0.25f, false}));
    EXPECT_EQ(PrizeProgressAt(4, 4), (PrizeProgress{0.75f, 1, true}));
    EXPECT_EQ(PrizeProgressAt(5, 4), (PrizeProgress{0, 0.25f, false}));
    EXPECT_EQ(PrizeProgressAt(5, 0), PrizeProgress{});
    // Due at 18 and then at steps of 15: 33 and 48.
    for (int solved = 0; solved < 50; ++solved)
        EXPECT_EQ(IsRatingDialogDue(solved, 18), solved == 18 || solved == 33 || solved == 48) << solved;
}

TEST_F(Solving, NextWrapsRoundTheLevelAndEndsOnTheLevelList)
{
    LaunchWithTheSecondLevelAt(50);
    player.OpenQuestion("BRAZIL");
    // BRAZIL is the second question of its level, so Next after JAPAN has to wrap round to PERU,
    // the first.
    for (const std::string answer : {"BRAZIL", "JAPAN", "PERU"}) {
        player.Type(answer);
        player.WaitFor("nextButton");
        player.Tap("nextButton");
    }
    player.WaitFor("levels");

    const LevelsDataBase& database = *Utilities::GetCurrentDataBase();
    EXPECT_EQ(database.levelProgresses[0]->levelState, LevelState::done);
    EXPECT_EQ(std::tuple(database.stars, database.allTimeStars, database.weekStars, database.monthStars),
              std::tuple(3, 3, 3, 3));
    EXPECT_EQ(player.Reads("topBar/stars/amount"), "3");
    EXPECT_THAT(player.platform.analytics.ParametersOf("finish_question"), Contains(EventParameter{"count", "3"}));
}

TEST_F(Solving, TheStripCountsDownToTheNextLevelWhichOpensWithNext)
{
    LaunchWithTheSecondLevelAt(2);
    SolveAndSkip("PERU");
    EXPECT_EQ(player.Reads("levelProgressText"), "1/3");
    EXPECT_EQ(player.Reads("starAmountToOpen"), "1");
    EXPECT_EQ(player.Reads("textAmountToOpen"), "TO UNLOCK LEVEL LEVEL 2");

    SolveAndSkip("JAPAN");
    EXPECT_FALSE(player.Sees("toUnlock"));
    player.WaitFor("newLevel");
}

TEST_F(Solving, LeavingBeforeNextLeavesNoStaleLevelToAnnounce)
{
    LaunchWithTheSecondLevelAt(1);
    // Without a title the strip falls back to the level's number, 3.
    Utilities::GetCurrentDataBase()->levelProgresses[2]->titleLang.reset();
    player.OpenQuestion("PERU");
    player.Solve();
    // The one star needed has just been earned, but Next, which would announce the level, is not
    // pressed.
    player.Tap("topBar/back");

    SolveAndSkip("JAPAN");
    EXPECT_FALSE(player.Sees("newLevel"));
    EXPECT_EQ(player.Reads("textAmountToOpen"), "TO UNLOCK LEVEL 3");
}

TEST_F(Solving, ThePrizeIsTakenPlainlyByVideoOrByTheBackKey)
{
    LaunchWithAPrizeOfTenForEverySolve();
    player.OpenQuestion("PERU");
    player.Solve();
    player.WaitFor("noThanksButton");
    player.Tap("noThanksButton");
    player.WaitFor("nextButton");
    player.Tap("topBar/back");
    EXPECT_EQ(Coins(), 10);

    SolveAndSkip("JAPAN");
    player.Wait(0.4s);
    // The video pays 10 times 5, which brings the 10 already held to 60.
    player.Tap("claimButton");
    player.WaitFor("nextButton");
    EXPECT_EQ(Coins(), 60);

    SolveAndSkip("PARIS");
    // Going back with the prize still on offer takes the plain 10: 60 becomes 70.
    player.Tap("topBar/back");
    EXPECT_EQ(Coins(), 70);
}

TEST_F(Solving, APrizeIntervalOfZeroLeavesTheBarEmpty)
{
    player.content.Set("prizeInterval", "0");
    LaunchWithTheSecondLevelAt(50);
    SolveAndSkip("PERU");

    EXPECT_EQ(player.Find("presentFill").Get<ProgressBar>()->Share(), 0);
    EXPECT_TRUE(player.Sees("nextButton"));
}

TEST_F(Solving, AVideoClosedEarlyLeavesThePlainPrize)
{
    LaunchWithAPrizeOfTenForEverySolve();
    player.platform.ads.viewing = FakeAds::Viewing::closedEarly;
    SolveAndSkip("PERU");
    player.Wait(0.4s);
    player.Tap("claimButton");
    player.WaitFor("noThanksButton");
    player.Tap("noThanksButton");
    EXPECT_EQ(Coins(), 10);
}

TEST_F(Solving, LeavingWhileThePresentOpensKeepsTheSolveAndClearsTheScreen)
{
    LaunchWithAPrizeOfTenForEverySolve();
    player.OpenQuestion("PERU");
    player.Solve();
    // At this point the present is still opening, so going back pays nothing, unlike going back
    // once the offer is up.
    player.WaitFor("presentAnim");
    player.Tap("topBar/back");
    player.OpenQuestion("JAPAN");
    for (const auto* leftover : {"imageBlock", "imageToSkip", "imageDark", "presentAnim", "present", "shareLink"})
        EXPECT_FALSE(player.Sees(leftover)) << leftover;
    EXPECT_EQ(Coins(), 0);

    player.Kill();
    player.Start();
    player.WaitForMenu();
    EXPECT_TRUE(player.Question("PERU").isDone);
}

TEST_F(Solving, ARunPlaysToItsEndEvenWhenDroppedAndAMissingOneLeadsHome)
{
    player.Launch();
    MainMenuController& menu = *MainMenuController::instance;
    menu.isChampionEnter = true;
    menu.GoToScreen(Screens::gamePlay);
    player.Wait(0.5s);
    EXPECT_TRUE(player.Sees("levels"));
    EXPECT_FALSE(menu.isChampionEnter);

    const auto run = std::make_shared<ChampionObject>();
    run->levelProgress->levels = {std::make_shared<QuestionProgress>(player.Question("PERU"))};
    Utilities::GetCurrentDataBase()->championObject = run;
    menu.isChampionEnter = true;
    menu.GoToScreen(Screens::gamePlay);
    player.Wait(0.5s);
    // The running game has to hold on to the run by itself from here on; the local pointer lets
    // the test look at it afterwards.
    Utilities::GetCurrentDataBase()->championObject = nullptr;
    player.Solve();
    player.Skip();
    player.Tap("nextButton");
    player.WaitFor("levels");
    EXPECT_TRUE(run->needsToTakePrize);
    EXPECT_EQ(player.platform.analytics.Count("finish_question_champion"), 1);
}

TEST_F(Solving, AFriendIsAskedWithAScreenshotAndASolveIsSharedWithItsPicture)
{
    // A reference to the live list: entry 0 is the request to a friend and entry 1 the shared
    // solve.
    const auto& shared = player.platform.share.shared;
    player.Launch();
    player.OpenQuestion("BRAZIL");
    player.Tap("askAFriend");
    player.Wait(0.5s);
    EXPECT_EQ(shared.at(0).picture.value().width, 540);
    EXPECT_THAT(player.platform.analytics.ParametersOf("ask_friend"),
                Contains(EventParameter{"from", "level-1_question-2"}));

    player.Solve();
    player.Relaunch();
    player.OpenQuestion("BRAZIL");
    EXPECT_EQ(player.TileColors(), "GGGGGG");
    EXPECT_FALSE(player.Sees("keyboard") || player.Sees("bottomBar"));
    player.Tap("shareLink");
    EXPECT_THAT(shared.at(1).text, HasSubstr("BRAZIL"));
    EXPECT_EQ(shared.at(1).link, FireStoreData::Instance().share_link);
    EXPECT_TRUE(shared.at(1).picture);
}

} // namespace
} // namespace pennaro
