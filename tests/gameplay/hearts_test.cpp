/*
 * Checks how hearts are lost, come back and are bought, first as bare arithmetic on a question
 * record and then in whole play sessions. The fixture sets the refill period to one minute, so
 * short waits move the count. Sessions launch first, then set the hearts, then open the question,
 * and compare the screen with the stored record. A hand-built run covers hearts shared between
 * questions and the heart held back while the app is in the background.
 */
#include "data/content_queries.h"
#include "data/hearts.h"
#include "shell/dialogs/pop_up.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "support/quiz_player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

TEST(HeartRules, OneComesBackAtTheTargetAndOneForEachPeriodSince)
{
    struct Case {
        int hearts, late, heartsAfter, nextTarget;
    };
    // In the third case now is 1150, so hearts fell due at 1000, 1060 and 1120: 2 + 3 = 5, with
    // the next at 1180. At 1059 the second is still a second off. In the last case two are due,
    // but 8 is full, so one is added and the target becomes 0.
    for (const Case each : {Case{2, 0, 3, 1060}, {2, 59, 3, 1060}, {2, 150, 5, 1180}, {7, 60, 8, 0}}) {
        QuestionProgress question;
        question.lifeNum = each.hearts;
        EXPECT_EQ(CatchUpHearts(question, 1000 + each.late, 1000, 60), each.nextTarget);
        EXPECT_EQ(question.lifeNum, each.heartsAfter);
        EXPECT_EQ(question.timeNextLifeURL, each.nextTarget);
    }
}

class HeartsPlay : public testing::Test {
protected:
    HeartsPlay() { player.content.Set("minToHeartsRefill", "1"); }

    void OpenWith(int hearts)
    {
        player.Launch();
        Peru().lifeNum = hearts;
        player.OpenQuestion("PERU");
    }

    void OpenDialog()
    {
        player.Tap("hint");
        player.Wait(0.4s);
    }

    LevelProgress& OpenRunWith(int hearts)
    {
        player.Launch();
        const ChampionRef run = Utilities::GetCurrentDataBase()->championObject = std::make_shared<ChampionObject>();
        // The records are copied, so the run's hearts are separate from those the levels keep.
        for (const auto* answer : {"PERU", "BRAZIL"})
            run->levelProgress->levels.emplace_back(std::make_shared<QuestionProgress>(player.Question(answer)))
                ->lifeNum = hearts;
        MainMenuController::instance->isChampionEnter = true;
        player.OpenQuestion("PERU");
        return *run->levelProgress;
    }

    static QuestionProgress& Peru() { return QuizPlayer::Question("PERU"); }

    QuizPlayer player;
};

TEST_F(HeartsPlay, HeartsComeBackOnScreenAndWhileAway)
{
    OpenWith(5);
    player.Wait(61s);
    EXPECT_EQ(player.Reads("hearts/count"), "6/8");

    // Two more refill times pass in these 150 seconds, so 6 becomes 8 and no further heart is
    // awaited.
    player.StayAway(150s);
    player.WaitFor("hearts/full");
    EXPECT_EQ(player.Reads("hearts/count"), "8/8");
    EXPECT_FALSE(AwaitsHeart(Peru()));
}

TEST_F(HeartsPlay, NothingComesBackUntilTheConnectionDoes)
{
    player.Launch();
    GameHelper::instance->internetState = InternetState::noInternet;
    player.OpenQuestion("PERU");
    player.platform.clock.Advance(70);
    player.Wait(2s);
    EXPECT_EQ(player.Reads("hearts/count"), "5/8");
    EXPECT_EQ(Peru().timeNextLifeURL, 0);

    // The heart arrives within a second of asking for the time, so the 70 seconds spent offline
    // count and no new minute has to pass.
    GameHelper::instance->GetInternetTime();
    player.Wait(1s);
    EXPECT_EQ(player.Reads("hearts/count"), "6/8");
}

TEST_F(HeartsPlay, LastHeartBringsTheTutorialOnceAndThenTheOfferOfARefill)
{
    OpenWith(1);
    GameData& record = GameData::Instance();
    record.isLifeTutorial = false;
    // A refill costs 100, so 120 leaves the 20 checked below.
    record.coins = 120;
    player.FailOnce();
    EXPECT_EQ(player.platform.analytics.Count("failed_in_5_tries"), 1);
    player.Press(Key::back);
    player.WaitFor("celebs");

    player.OpenQuestion("PERU");
    EXPECT_FALSE(player.Sees("outOfLives"));
    OpenDialog();
    EXPECT_EQ(record.freeHintsAmount, 2);
    player.Tap("refill");
    EXPECT_EQ(player.Reads("hearts/count"), "8/8");
    EXPECT_EQ(record.coins, 20);
    EXPECT_TRUE(record.heartNotificationObjects.empty());
}

TEST_F(HeartsPlay, TooFewCoinsOpenTheStore)
{
    OpenWith(0);
    GameData::Instance().coins = 99;
    OpenDialog();
    player.Tap("refill");
    EXPECT_TRUE(player.Sees("storeScreen"));
    EXPECT_EQ(Peru().lifeNum, 0);
}

TEST_F(HeartsPlay, DialogClosesWhenTheNextHeartIsBack)
{
    OpenWith(0);
    OpenDialog();
    player.Wait(60s);
    EXPECT_FALSE(player.Sees("outOfHearts"));
    EXPECT_EQ(player.Reads("hearts/count"), "1/8");
}

TEST_F(HeartsPlay, VideoHeartOutlivesItsDialogAndNeverMakesNine)
{
    OpenWith(0);
    for (const auto& [meanwhile, after] : {std::pair(0, "1/8"), std::pair(8, "8/8")}) {
        Peru().lifeNum = 0;
        OpenDialog();
        player.Tap("outOfHearts/video");
        player.Find("outOfHearts").Get<PopUp>()->ClosePopUp();
        // Set after the dialog is gone and before the video pays: 0 gets its heart, while 8 stays
        // 8.
        Peru().lifeNum = meanwhile;
        player.Wait(2s);
        EXPECT_EQ(player.Reads("hearts/count"), after);
    }
}

TEST_F(HeartsPlay, RunSharesItsHeartsAndIsSavedOneShortInTheBackground)
{
    const LevelProgress& run = OpenRunWith(8);
    player.FailOnce();
    player.StayAway(1s);
    EXPECT_EQ(run.levels[1]->lifeNum, 7);
    EXPECT_TRUE(AwaitsHeart(*run.levels[1]));

    // Going to the background saves 7 - 1 = 6, and the kill leaves no return that could give the
    // heart back.
    player.GoToBackground();
    player.Kill();
    player.Start();
    player.WaitForMenu();
    EXPECT_EQ(Utilities::GetCurrentDataBase()->championObject->levelProgress->levels[1]->lifeNum, 6);
}

TEST_F(HeartsPlay, BackgroundGivesBackOnlyWhatItTook)
{
    const LevelProgress& run = OpenRunWith(0);
    // Nothing can be taken from 0, so adding a heart on return regardless would wrongly give 1.
    player.GoToBackground();
    EXPECT_EQ(run.levels[1]->lifeNum, 0);
    player.ComeBack();
    EXPECT_EQ(run.levels[1]->lifeNum, 0);
}

} // namespace
} // namespace pennaro
