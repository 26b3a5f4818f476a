/*
 * Plays letter questions from the outside, by typing, tapping, leaving and restarting, and reads
 * the board back as short strings. In these strings an underscore is an empty place, G a letter in
 * its right place, Y one that belongs elsewhere, X one the answer lacks and W one not yet judged.
 * Settings that the launch must see, such as the language, the content and the prepared record,
 * come before it, and a fixed board is laid out between the launch and the opening of the
 * question.
 */
#include "engine/core/strings.h"
#include "support/quiz_player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

class LetterPlay : public testing::Test {
protected:
    void Open(std::string_view answer, const Player::Preparation& prepare = {})
    {
        player.Launch(prepare);
        player.OpenQuestion(answer);
    }

    /// With the keys in a known order.
    void OpenPeru()
    {
        player.Launch();
        player.LayOutBoard("PERU", 4, U"PERUABCDFG");
        player.OpenQuestion("PERU");
    }

    QuizPlayer player;
};

TEST_F(LetterPlay, AWrongTryIsColouredCostsAHeartAndSurvivesARestart)
{
    OpenPeru();
    // Against PERU, P is in place, U and E belong elsewhere and A is not in the answer, which
    // gives GYXY.
    player.Type("PUAE");
    EXPECT_EQ(player.TileColors(), "GYXY");
    EXPECT_FALSE(player.CanTap("hint"));
    // Outlasts the pause after a wrong try, during which the controls are blocked. After it the
    // green P stays and the other letters go back to their keys.
    player.Wait(1.1s);
    EXPECT_EQ(player.Heard("error"), 1);
    player.Type("UB");

    player.Relaunch();
    player.OpenQuestion("PERU");
    EXPECT_EQ(player.Tiles(), "PUB_");
    // U keeps the yellow it earned in the try, while B has not been judged yet.
    EXPECT_EQ(player.TileColors(), "GYW_");
    EXPECT_EQ(player.Keys(), "_ER_A_CDFG");
    EXPECT_EQ(player.KeyColors(), "_YW_X_WWWW");
    EXPECT_EQ(player.Question("PERU").lifeNum, 4);
}

TEST_F(LetterPlay, TapUndoAndClearSendBackAllButGreenLetters)
{
    OpenPeru();
    player.Type("PURE");
    player.Wait(1.1s);
    // PURE leaves P and R green, and with just those on the board there is nothing to take back.
    EXPECT_FALSE(player.CanTap("stepBack") || player.CanTap("removeAllSelection") || player.CanTap("tile0/letter"));

    // Typing fills the first gap, which is tile 1 between the two green letters.
    player.Type("A");
    player.Tap("tile1/letter");
    EXPECT_EQ(player.Keys(), "_E_UABCDFG");
    player.Type("B");
    player.Tap("stepBack");
    EXPECT_EQ(player.Tiles(), "P_R_");

    player.OpenQuestion("JAPAN");
    player.Type("NAP");
    player.Tap("stepBack");
    EXPECT_EQ(player.Tiles(), "NA___");
    player.Tap("removeAllSelection");
    EXPECT_EQ(player.Tiles(), "_____");
}

TEST_F(LetterPlay, LeavingDuringThePauseLeavesNoBlockerBehind)
{
    OpenPeru();
    player.Type("PURE");
    // No wait comes before this, so the question is left while the pause still blocks the board. A
    // blocker left behind would stop the solve below.
    player.Tap("topBar/back");
    player.OpenQuestion("PERU");
    player.Solve();
    EXPECT_TRUE(player.Question("PERU").isDone);
}

TEST_F(LetterPlay, LeavingPutsBackAnEnlargedPicture)
{
    Open("PERU");
    player.Tap("flagBG");
    player.Wait(0.3s);
    EXPECT_FALSE(player.CanTap("hint"));
    player.Tap("topBar/back");
    player.OpenQuestion("JAPAN");
    EXPECT_EQ(player.Find("flagBG").Scale().x, 1);
    EXPECT_TRUE(player.CanTap("hint"));
}

TEST_F(LetterPlay, TheFingerPointsAtTheFirstLetterOnlyOnce)
{
    Open("PERU", [](GameData& record, LevelsDataBase&) { record.isFingerTutorial = false; });
    EXPECT_EQ(
        player.Keys().at(static_cast<std::size_t>(player.Find("keyboard/finger").Parent()->Parent()->SiblingIndex())),
        'P');
    // A letter other than the one pointed at ends the tutorial as well.
    player.Type("E");
    EXPECT_FALSE(player.Sees("finger"));
    player.OpenQuestion("JAPAN");
    EXPECT_FALSE(player.Sees("finger"));
}

TEST_F(LetterPlay, HebrewFillsFromTheRightAndAMissingAnswerFallsBackToEnglish)
{
    player.language = GameLanguage::hebrew;
    Open("PERU");
    player.Wait(0.1s);
    EXPECT_GT(player.Find("tile0").CanvasPosition().x, player.Find("tile1").CanvasPosition().x);

    // With the Hebrew answer gone, reopening must rebuild the keys too, or PERU could not be
    // typed.
    player.Question("PERU").answers = {{"en", "PERU"}};
    player.OpenQuestion("PERU");
    player.Type("PERU");
    EXPECT_EQ(player.TileColors(), "GGGG");
}

TEST_F(LetterPlay, TheLongestAnswersStayOnScreenAndClearOfTheBottomBar)
{
    const std::vector<std::string> answers{"DOMINICAN REPUBLIC", "BOSNIA AND HERZEGOVINA"};
    player.content.UseLevels({{CategoryFlags::maps, answers}});
    player.language = GameLanguage::german;
    player.Launch();
    for (const std::string& answer : answers) {
        player.OpenQuestion(answer);
        for (const auto* group : {"keyboard", "upperRow", "lowerRow"}) {
            for (const Node* place : player.Find(group).Children()) {
                const Rect area = place->CanvasBounds();
                EXPECT_GT(area.min.y, player.Find("bottomBar").CanvasBounds().max.y);
                // Canvas x is measured from the centre, so the farther of the two edges decides.
                EXPECT_LT(std::max(-area.min.x, area.max.x), 540);
            }
        }
        EXPECT_GE(player.Find("tile0").Size().x, 48);
    }
}

TEST_F(LetterPlay, HintsAreFreeThenCostCoinsThenOpenTheStore)
{
    player.content.Set("hintCost", "50");
    Open("BRAZIL", [](GameData& record, LevelsDataBase&) { record.coins = 120; });
    player.Tap("hint");
    EXPECT_EQ(player.Reads("hintCostFree"), "1");
    player.Tap("hint");
    EXPECT_EQ(player.Reads("hintCostCoin"), "50");
    // The two free hints are used up by now. Two of these taps cost 50 each, 120 - 100 = 20, and
    // the third cannot be paid and opens the store, so four letters are green.
    for (int tap = 0; tap < 3; ++tap)
        player.Tap("hint");

    EXPECT_TRUE(player.Sees("storeScreen"));
    EXPECT_EQ(std::ranges::count(player.TileColors(), 'G'), 4);
    EXPECT_EQ(GameData::Instance().coins, 20);
    EXPECT_EQ(GameData::Instance().totalHintUsed, 4);
}

TEST_F(LetterPlay, AHintPricedBelowNothingKeepsThePriceItHad)
{
    player.content.Set("hintCost", "-50");
    Open("BRAZIL", [](GameData& record, LevelsDataBase&) {
        record.coins = 120;
        // Without free hints the first tap is charged: 120 - 50 = 70, where a price of -50 would
        // have given 170.
        record.freeHintsAmount = 0;
    });
    player.Tap("hint");

    EXPECT_EQ(player.Reads("hintCostCoin"), "50");
    EXPECT_EQ(GameData::Instance().coins, 70);
    EXPECT_TRUE(player.log.Contains("hintCost"));
}

TEST_F(LetterPlay, HintsUntangleMisplacedLettersUpToTheSolve)
{
    Open("JAPAN", [](GameData& record, LevelsDataBase&) { record.freeHintsAmount = 5; });
    // None of these four letters is in its place, so all five places of JAPAN are left to the five
    // free hints.
    player.Type("ANAP");
    while (!player.Question("JAPAN").isDone) {
        player.Tap("hint");
        player.Wait(1.1s);
        // The stored word marks an empty place with a null character. The length is given because
        // a plain literal would end at that null.
        EXPECT_EQ(ReplaceAll(ToUtf8(*player.Question("JAPAN").word), {"\0", 1}, "_"), player.Tiles());
    }
    EXPECT_EQ(player.Tiles(), "JAPAN");
}

TEST_F(LetterPlay, AHintWithoutHeartsChargesNothingAndAVideoGivesOne)
{
    Open("PERU");
    player.Tap("videoHint");
    player.Wait(0.5s);
    // The video adds one to the two free hints of a new record.
    EXPECT_EQ(player.Reads("hintCostFree"), "3");

    player.Question("PERU").lifeNum = 0;
    player.Tap("hint");
    EXPECT_EQ(player.Tiles(), "____");
    EXPECT_EQ(GameData::Instance().freeHintsAmount, 3);
}

} // namespace
} // namespace pennaro
