/*
 * Checks the level list in the main menu and the question grid behind it: what a row shows, how
 * rows and cards are reused, and what the tutorial, the rating strip, the daily reward and remote
 * switches change. Tests shape the database while launching or edit it afterwards. A later edit is
 * followed by a trip into a grid and back, on which the list catches up with the record. Levels
 * and questions are named by index from 0, while the titles count from 1.
 */
#include "data/content_queries.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "gameplay/levels/levels_scroll_rect.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

class LevelList : public testing::Test {
protected:
    // Has the parameters of a launch preparation, so it can be handed to Launch directly or called
    // from a longer one.
    static void OpenEveryLevel(GameData&, LevelsDataBase& database)
    {
        for (const LevelRef& level : database.levelProgresses)
            level->levelState = LevelState::progress;
    }

    void VisitAGridAndReturn()
    {
        player.Tap("level0");
        player.Tap("back");
        player.WaitFor("level0");
    }

    float ListTop() const { return player.Find("list").Offsets().top; }

    Player player;
};

TEST_F(LevelList, RowsShowWhereEachLevelStands)
{
    player.Launch([](GameData&, LevelsDataBase& database) {
        const auto& levels = database.levelProgresses;
        levels[0]->levelState = LevelState::done;
        levels[1]->levelState = LevelState::progress;
        levels[1]->doneCount = 1;
        levels[2]->levelState = LevelState::locked;
        levels[2]->starAmount = 120;
        levels[2]->coinAmount = 250;
        // Without a title the row falls back to the level's number, 4 for index 3.
        levels[3]->titleLang.reset();
    });

    EXPECT_EQ(player.Reads("level0/count"), "DONE ");
    EXPECT_EQ(player.Reads("level1/count"), "1/2");
    EXPECT_EQ(player.Reads("level1/flagTitle"), "CZECHIA");
    EXPECT_EQ(player.Reads("level2/starAmount"), "120");
    EXPECT_EQ(player.Reads("level2/coinsAmount"), "250");
    // A locked row shows its price in stars and coins instead of a count.
    EXPECT_FALSE(player.Sees("level2/count"));
    EXPECT_EQ(player.Reads("level3/title"), "4");
}

TEST_F(LevelList, WhatHebrewLacksIsShownInEnglishAndReadsFromTheLeft)
{
    player.language = GameLanguage::hebrew;
    player.Launch([](GameData&, LevelsDataBase& database) {
        database.levelProgresses[0]->levelState = LevelState::done;
        database.levelProgresses[1]->levels[0]->answers = {{"en", "CZECHIA"}};
    });
    // The row was first drawn as done and is now redrawn with a count. A reading direction kept
    // from the earlier text would fail the checks below.
    Utilities::GetCurrentDataBase()->levelProgresses[0]->levelState = LevelState::progress;
    VisitAGridAndReturn();

    EXPECT_EQ(player.Reads("level0/title"), "LEVEL 1");
    EXPECT_EQ(player.Reads("level1/flagTitle"), "CZECHIA");
    for (const auto* path : {"level0/title", "level0/count", "level1/flagTitle"})
        EXPECT_FALSE(player.Find(path).Get<Text>()->IsRightToLeft()) << path;
}

TEST_F(LevelList, ARecycledRowShowsAndOpensItsNewLevel)
{
    player.content.UseEverything();
    player.Launch(OpenEveryLevel);

    // Scrolling runs as a task over several seconds, and the list takes no taps meanwhile.
    LevelsScrollRect::Instance->StartTask(LevelsScrollRect::Instance->ScrollToLevel(30));
    EXPECT_FALSE(player.CanTap("level0"));
    player.Wait(3.2s);

    // A few rows serve the whole list: five are active around level 30, and level 27 has none any
    // more.
    EXPECT_EQ(player.Find("list").Get<ScrollView>()->Content().ActiveChildren().size(), 5u);
    EXPECT_FALSE(player.Sees("level27"));
    const std::string title = player.Reads("level30/title");
    player.Tap("level30");
    EXPECT_EQ(MainMenuController::instance->currentLevelIndex, 30);
    // The title read from the row must match the opened grid, or a reused row would still lead to
    // its former level.
    EXPECT_EQ(player.Reads("celebs/title"), title);
}

TEST_F(LevelList, TheGridFollowsTheLevelThatIsOpened)
{
    player.Launch([](GameData& record, LevelsDataBase& database) {
        OpenEveryLevel(record, database);
        // Makes one of the three questions of level 0 solved, for the 1/3 below.
        database.levelProgresses[0]->levels[2]->isDone = true;
    });

    player.Tap("level1");
    EXPECT_TRUE(player.Sees("question1/paintFlag"));
    player.Tap("back");
    player.Tap("level0");
    player.Wait(1s);
    EXPECT_EQ(player.Reads("celebs/count"), "1/3");
    // The paint card of level 1 must not linger when the same place shows a question of level 0.
    EXPECT_FALSE(player.Sees("question1/paintFlag"));
    EXPECT_FALSE(player.Sees("question1/done"));
    EXPECT_TRUE(player.Sees("question2/done"));
    EXPECT_TRUE(player.Find("question2/flagImage").Get<Image>()->CurrentSprite());

    player.Tap("back");
    player.Tap("level3");
    // Level 3 has fewer questions, so the third card of level 0 has to go.
    EXPECT_FALSE(player.Sees("question2"));
    EXPECT_TRUE(player.Sees("question1/mapImage"));
    player.Tap("question1");
    EXPECT_EQ(MainMenuController::instance->currentCelebIndex, 1);
    EXPECT_TRUE(player.Sees("gamePlay"));
}

TEST_F(LevelList, AnAnswerCannotLeadOutOfThePaintTemplates)
{
    player.Launch([](GameData& record, LevelsDataBase& database) {
        OpenEveryLevel(record, database);
        // The answer is used to find the card's paint template, and this one points to a
        // neighbouring folder. Nothing may be loaded from there, yet the loader must end and the
        // card stay usable.
        database.levelProgresses[1]->levels[0]->answers = {{"en", "../templates/finger"}};
    });
    player.Tap("level1");
    player.Wait(0.5s);

    EXPECT_FALSE(player.Sees("question0/finger"));
    EXPECT_FALSE(player.Sees("question0/loader"));
    EXPECT_TRUE(player.CanTap("question0"));
}

TEST_F(LevelList, TheFingerLeadsANewPlayerToTheFirstQuestion)
{
    player.Launch([](GameData& record, LevelsDataBase&) { record.isFinishTutorial = record.isFingerTutorial = false; });
    EXPECT_TRUE(player.Sees("level0/finger"));
    // During the tutorial the other rows take no taps.
    EXPECT_FALSE(player.CanTap("level1"));
    const Rect place = player.Find("level0").CanvasBounds();

    player.Tap("level0");
    player.WaitFor("question0/finger");
    EXPECT_FALSE(player.Sees("bannerBGDark"));
    player.Tap("back");

    EXPECT_FALSE(player.Sees("finger"));
    // The path asks for the row inside the list's content, and its top edge must be where it was
    // while the finger showed.
    EXPECT_NEAR(player.Find("content/level0").CanvasBounds().max.y, place.max.y, 0.01f);
}

TEST_F(LevelList, TheRatingStripTakesRoomOnlyOnceItIsDue)
{
    player.content.UseEverything();
    player.content.Set("ratingDialogQuestions", "3");
    player.Launch([](GameData& record, LevelsDataBase& database) {
        record.isRateUs = false;
        database.questionSolved = 2;
    });
    EXPECT_FALSE(player.Sees("rateUsMenu"));
    EXPECT_FLOAT_EQ(ListTop(), 484);

    // Reaches the threshold of 3 exactly. The strip appears on the next return and moves the
    // list's top down by 229 units.
    Utilities::GetCurrentDataBase()->questionSolved = 3;
    VisitAGridAndReturn();
    player.Wait(0.5s);
    EXPECT_FLOAT_EQ(ListTop(), 713);

    // Scrolling the list shrinks the strip to 0.7 of its size.
    player.Drag({0, -500}, {0, 300});
    player.Wait(0.6s);
    EXPECT_FLOAT_EQ(player.Find("rateUsMenu").Scale().x, 0.7f);
}

TEST_F(LevelList, TheDailyRewardWaitsForTheSecondSolvedQuestion)
{
    player.Launch([](GameData&, LevelsDataBase& database) {
        database.questionSolved = 1;
        GameHelper::instance->isNeedToShowDailyPopup = true;
    });
    // One solved question is too few, so the flag stays up and the reward keeps waiting.
    EXPECT_TRUE(GameHelper::instance->isNeedToShowDailyPopup);

    Utilities::GetCurrentDataBase()->questionSolved = 2;
    VisitAGridAndReturn();
    EXPECT_FALSE(GameHelper::instance->isNeedToShowDailyPopup);
}

TEST_F(LevelList, RemoteSwitchesHideTheCards)
{
    player.content.Set("championQuizIsOn", "false");
    player.content.Set("leaderboardIsOn", "false");
    player.Launch();

    EXPECT_FALSE(player.Sees("championMenu"));
    EXPECT_FALSE(player.Sees("leaderBoardMenu"));
}

} // namespace
} // namespace pennaro
