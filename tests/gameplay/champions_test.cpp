/*
 * Plays the champions quiz through the menus as a player would and checks what unlocks a run, what
 * it costs and pays, and how midnight replaces it. The fixture sets a free run to two questions
 * and a bought one to three for 100 coins, before a test launches the game. Helpers that tap
 * expect the screen on which the step before them ends. Tests about the day move the clock past
 * UTC midnight, by staying away or by letting time run, and then look at what the card offers.
 */
#include "data/content_queries.h"
#include "gameplay/champions/champion_run.h"
#include "shell/clock/countdown_text.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "support/quiz_player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

using Champions::CurrentRun;

class ChampionsQuiz : public testing::Test {
protected:
    // This is also the number of stars that unlocks the quiz, as the card and the lock screen show
    // it.
    static constexpr int kQuestions = 9;

    ChampionsQuiz()
    {
        player.content.Set("championsQuizQuestionsAmount", "2");
        player.content.Set("championsQuizExtraQuestionsAmount", "3");
        player.content.Set("championsQuizExtraQuestionsPrice", "100");
    }

    void LaunchWithStars(int stars)
    {
        player.Launch([stars](GameData&, LevelsDataBase& database) { database.stars = stars; });
    }

    void StartTheFreeRun()
    {
        player.Tap("championMenu");
        player.Tap("enterScreen/enter");
        player.Wait(0.5s);
    }

    void OpenTheScreenAfterTodaysRun()
    {
        LaunchWithStars(kQuestions);
        // The solved run is set up directly instead of being played, so no prize comes up on the
        // way.
        Champions::DrawRun(2).questionSolved = 2;
        player.Tap("championMenu");
        player.WaitFor("doneScreen");
    }

    void AnswerAndGoOn()
    {
        player.Solve();
        player.WaitFor("nextButton");
        player.Tap("nextButton");
        player.Wait(1s);
    }

    /// Back on the level list afterwards.
    void FinishTheFreeRunAndTakeThePrize()
    {
        LaunchWithStars(kQuestions);
        StartTheFreeRun();
        AnswerAndGoOn();
        AnswerAndGoOn();
        player.WaitFor("levelCompleted/noThanks");
        player.Tap("noThanks");
        player.Tap("back");
        player.Wait(1s);
    }

    void StayAwayUntil(std::chrono::seconds afterMidnight)
    {
        const std::int64_t now = player.platform.clock.Now().unixSeconds;
        // The player is back at the next UTC midnight plus the offset, which may be negative: at
        // 100 seconds before midnight, an offset of -2 makes an absence of 98.
        player.StayAway(std::chrono::seconds(NextUtcMidnight(now) - now) + afterMidnight);
    }

    QuizPlayer player;
};

TEST_F(ChampionsQuiz, OneStarShortKeepsItLocked)
{
    LaunchWithStars(kQuestions - 1);
    EXPECT_EQ(player.Reads("championMenu/amount"), "9");
    player.Tap("championMenu");
    EXPECT_EQ(player.Reads("lockScreen/starsNeeded"), "9");
}

TEST_F(ChampionsQuiz, ItNeedsTheInternetClock)
{
    LaunchWithStars(kQuestions);
    player.platform.http.offline = true;
    // The launch still had its connection; after this second away the game comes back without one.
    player.StayAway(1s);
    player.Tap("championMenu");

    EXPECT_TRUE(player.Sees("noInternet"));
    EXPECT_FALSE(player.Sees("championQuiz"));
}

TEST_F(ChampionsQuiz, AFinishedRunOffersItsPrizeOnce)
{
    FinishTheFreeRunAndTakeThePrize();
    EXPECT_EQ(player.Reads("championMenu/amount"), "2/2");

    player.Tap("championMenu");
    EXPECT_TRUE(player.Sees("doneScreen"));
    EXPECT_FALSE(player.Sees("levelCompleted"));
}

TEST_F(ChampionsQuiz, QuittingCostsTheWholeRunAHeartAndTheCardResumesIt)
{
    LaunchWithStars(kQuestions);
    StartTheFreeRun();
    player.Tap("back");
    player.Tap("quit");
    player.Wait(0.5s);
    // Both questions are charged, though the player quit in the first and never reached the other.
    for (const QuestionRef& question : CurrentRun()->levelProgress->levels)
        EXPECT_EQ(question->lifeNum, 7);
    EXPECT_EQ(player.Reads("championMenu/amount"), "0/2");

    player.Tap("championMenu");
    EXPECT_TRUE(player.Sees("gamePlay"));
}

TEST_F(ChampionsQuiz, MoreQuestionsCostCoins)
{
    OpenTheScreenAfterTodaysRun();
    // One coin short of the price, so the store opens and the finished run stays as it was.
    // Exactly 100 is enough below.
    GameData::Instance().coins = 99;
    player.Tap("buy");
    EXPECT_TRUE(player.Sees("storeScreen"));
    EXPECT_EQ(CurrentRun()->questionSolved, 2);
    MainMenuController::instance->CloseStore();

    GameData::Instance().coins = 100;
    player.Tap("buy");
    EXPECT_EQ(GameData::Instance().coins, 0);
    EXPECT_EQ(CurrentRun()->questionSolved, 0);
    EXPECT_EQ(CurrentRun()->levelProgress->levels.size(), 3u);
}

TEST_F(ChampionsQuiz, AVideoGivesOneQuestionAndNoPrize)
{
    OpenTheScreenAfterTodaysRun();
    player.Tap("video");
    player.WaitFor("gamePlay");
    player.Wait(0.5s);
    AnswerAndGoOn();

    EXPECT_TRUE(player.Sees("doneScreen"));
    EXPECT_FALSE(player.Sees("levelCompleted"));
}

TEST_F(ChampionsQuiz, TheRunAfterMidnightSurvivesTheNextTimeAnswer)
{
    OpenTheScreenAfterTodaysRun();
    // Back two seconds before midnight, so that the countdown runs out while the game is open and
    // frees the card.
    StayAwayUntil(-2s);
    player.WaitUntil([this] { return player.Reads("timer") == "00:00:01"; });
    player.WaitFor("championMenu/enter", 2s);
    player.Wait(0.5s);

    StartTheFreeRun();
    // The return brings the next answer about the time, which must not mark the run just begun for
    // deletion.
    player.StayAway(1s);
    ASSERT_TRUE(CurrentRun());
    EXPECT_FALSE(CurrentRun()->needsToDelete);
}

TEST_F(ChampionsQuiz, ADayThatChangesUnderTheCardLeadsToTheNewFreeRun)
{
    player.Launch([](GameData&, LevelsDataBase& database) {
        database.stars = kQuestions;
        Champions::DrawRun(2);
    });
    EXPECT_EQ(player.Reads("championMenu/amount"), "0/2");
    // Yesterday's run goes even though neither of its questions is solved; the card must not offer
    // to resume it.
    StayAwayUntil(1min);

    EXPECT_TRUE(player.Sees("championMenu/enter"));
    player.Tap("championMenu");
    EXPECT_TRUE(player.Sees("enterScreen"));
}

TEST_F(ChampionsQuiz, MidnightWithTheWindowInFrontEndsYesterdaysRunOnEveryScreen)
{
    // A reference into the platform's clock, so setting it moves the game's time and the wait
    // below sees it advance. It is put a minute before midnight ahead of the launch.
    DateTime& now = player.platform.clock.now;
    now = {NextUtcMidnight(now.unixSeconds) - 60, 0};
    player.Launch([](GameData&, LevelsDataBase& database) {
        database.stars = kQuestions;
        Champions::DrawRun(2).questionSolved = 2;
    });
    EXPECT_EQ(player.Reads("championMenu/amount"), "2/2");
    const std::int64_t midnight = NextUtcMidnight(now.unixSeconds);
    // Nobody is away here, so the running game has to notice the new day by itself. The limit of
    // 90 seconds leaves room for the 60 until midnight.
    player.WaitUntil([&] { return now.unixSeconds > midnight; }, 90s);
    player.Wait(0.5s);

    EXPECT_FALSE(CurrentRun());
    EXPECT_TRUE(player.Sees("championMenu/enter"));
    player.Tap("championMenu");
    EXPECT_TRUE(player.Sees("enterScreen"));
}

TEST_F(ChampionsQuiz, ADayThatChangesUnderTheScreenSellsNothingThatIsFree)
{
    OpenTheScreenAfterTodaysRun();
    StayAwayUntil(1min);

    EXPECT_TRUE(player.Sees("enterScreen"));
    EXPECT_FALSE(player.Sees("buy"));
}

TEST_F(ChampionsQuiz, MidnightOverALevelQuestionLeavesTodaysRunFree)
{
    FinishTheFreeRunAndTakeThePrize();
    player.Tap("level0");
    player.Tap("question0");
    player.WaitFor("gamePlay");
    StayAwayUntil(1min);
    // The new day's reward would otherwise get in the way of the taps that lead back to the level
    // list.
    GameHelper::instance->isNeedToShowDailyPopup = false;
    player.Tap("back");
    player.Tap("back");
    player.Wait(1s);

    EXPECT_TRUE(player.Sees("championMenu/enter"));
    player.Tap("championMenu");
    EXPECT_TRUE(player.Sees("enterScreen"));
    EXPECT_FALSE(player.Sees("doneScreen"));
}

TEST_F(ChampionsQuiz, ARunFinishedAfterMidnightPaysAndMakesWayForTodays)
{
    LaunchWithStars(kQuestions);
    StartTheFreeRun();
    AnswerAndGoOn();
    StayAwayUntil(1min);
    // Today's reward would open first.
    GameHelper::instance->isNeedToShowDailyPopup = false;
    AnswerAndGoOn();

    // Both are there at once: the prize for yesterday's run and, with that run gone, the way into
    // today's.
    EXPECT_TRUE(player.Sees("levelCompleted"));
    EXPECT_TRUE(player.Sees("enterScreen"));
    EXPECT_FALSE(CurrentRun());
}

} // namespace
} // namespace pennaro
