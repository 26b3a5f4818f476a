/*
 * Plays flag-painting questions and checks the rules for stored paintings. The board is read as a
 * string with one character for each region, either the number of its paint pot or an underscore
 * for bare. Filling the last region starts the verdict, which solves the question or takes a
 * heart, and the paint is kept in the question's record, so it outlives a restart. The last test
 * calls the fitting of a stored painting directly.
 */
#include "gameplay/paint/painting.h"
#include "support/paint_player.h"

#include <gtest/gtest.h>

#include <map>

namespace pennaro {
namespace {

class PaintPlay : public testing::Test {
protected:
    void Open(std::string_view answer, const Player::Preparation& prepare = {})
    {
        player.Launch(prepare);
        player.OpenQuestion(answer);
    }

    PaintPlayer player;
};

TEST_F(PaintPlay, PaintingIsUndoneClearedAndKeptOverARestart)
{
    Open("CZECHIA");
    // No pot has been picked yet, so the tap paints nothing.
    player.TapRegionOf(0);
    EXPECT_EQ(player.Painted(), "___");
    EXPECT_FALSE(player.CanTap("removeAllSelection"));

    player.Paint("12");
    // The underscore skips the first region, and the second gets the paint it already has. That is
    // no undo step, so one step back bares it.
    player.Paint("_2");
    player.Tap("stepBack");
    EXPECT_EQ(player.Painted(), "1__");

    player.Relaunch();
    player.OpenQuestion("CZECHIA");
    EXPECT_EQ(player.Painted(), "1__");
    // The paint is kept over a restart but the undo history is not; clearing still works.
    EXPECT_FALSE(player.CanTap("stepBack"));
    player.Tap("removeAllSelection");
    EXPECT_EQ(player.Painted(), "___");
}

TEST_F(PaintPlay, WrongFlagCostsAHeartAndAllButTheHintedPaint)
{
    Open("CZECHIA");
    player.Paint("20");
    // The right flag is 012. The hint corrects the first region from 2 to 0 and leaves the wrong 0
    // beside it.
    player.Tap("hint");
    EXPECT_EQ(player.Painted(), "00_");

    // The 1 is refused because the first region is fixed by the hint. The last region takes 0,
    // which completes a wrong flag.
    player.Paint("1_0");
    EXPECT_EQ(player.Painted(), "000");
    player.WaitForVerdict();
    EXPECT_EQ(player.Painted(), "0__");
    EXPECT_EQ(player.Reads("hearts/count"), "4/8");
    EXPECT_EQ(player.Heard("error"), 1);
}

TEST_F(PaintPlay, RightFlagLeftBeforeItsVerdictIsSolvedOnReturn)
{
    Open("CZECHIA");
    player.Paint("012");
    player.WaitFor("rightMark");
    // Leaving between the mark and the verdict keeps the question unsolved. Its full painting is
    // judged when it is opened again, and the finish is reported once.
    player.OpenQuestion("FRANCE");
    EXPECT_FALSE(player.Sees("rightMark") || player.Sees("imageBlock"));
    EXPECT_FALSE(player.Question("CZECHIA").isDone);

    player.OpenQuestion("CZECHIA");
    player.WaitFor("nextButton");
    EXPECT_TRUE(player.Question("CZECHIA").isDone);
    EXPECT_EQ(player.platform.analytics.Count("finish_question"), 1);

    player.OpenQuestion("CZECHIA");
    EXPECT_EQ(player.Painted(), "012");
    EXPECT_FALSE(player.Sees("palette") || player.Sees("hearts/count") || player.Sees("lines"));
}

TEST_F(PaintPlay, WithoutATemplateTheControlsDoNothingAndChargeNothing)
{
    player.Launch();
    QuestionProgress& question = player.Question("CZECHIA");
    for (const auto* answer : {"ATLANTIS", "../templates/finger"}) {
        // Neither answer has a paint template: one is unknown and the other points outside their
        // folder.
        question.answers["en"] = answer;
        player.OpenQuestion(answer);
        player.Tap("hint");
        EXPECT_FALSE(player.Sees("finger") || player.CanTap("stepBack") || player.CanTap("removeAllSelection"));
        EXPECT_EQ(GameData::Instance().freeHintsAmount, 2);
    }
}

TEST_F(PaintPlay, FingerPointsIntoEvenARingShapedRegion)
{
    player.content.UseLevels({{CategoryFlags::paint, {"JAPAN"}}});
    Open("JAPAN", [](GameData& record, LevelsDataBase&) { record.isPaintTutorial = false; });
    // Aims 200 units above the finger's own origin and lets the transform apply its turn and
    // scale. The middle of a ring's bounds lies in its hole, so pointing there would paint the
    // wrong region.
    const auto tapAtFinger = [this] { player.TapAt(player.Find("finger").ToCanvas().Apply(Vec2{0, 200})); };
    player.PickPot(1);
    tapAtFinger();

    EXPECT_EQ(player.Painted(), "_1");
    EXPECT_FALSE(player.Sees("finger"));
    EXPECT_TRUE(GameData::Instance().isPaintTutorial);
}

TEST_F(PaintPlay, EveryAreaOfTheDrawingTakesOneTapAndNoSliverTakesAnother)
{
    struct Area {
        std::string_view color;
        // Across from the left and down from the top, as shares of the drawing.
        Vec2 share;
    };
    const std::map<std::string, std::vector<Area>> flags{
        {"CENTRAL AFRICAN REPUBLIC",
         {{"#0000FF", {0.3f, 0.1f}},
          {"#0000FF", {0.8f, 0.1f}},
          {"#FFFF00", {0.125f, 0.12f}},
          {"#FFFFFF", {0.2f, 0.37f}},
          {"#FFFFFF", {0.8f, 0.37f}},
          {"#009A00", {0.2f, 0.62f}},
          {"#009A00", {0.8f, 0.62f}},
          {"#FFFF00", {0.2f, 0.87f}},
          {"#FFFF00", {0.8f, 0.87f}},
          {"#FF0000", {0.5f, 0.5f}}}},
        {"GHANA",
         {{"#CE1126", {0.5f, 0.15f}},
          {"#FCD116", {0.15f, 0.5f}},
          {"#006B3F", {0.5f, 0.85f}},
          {"#000001", {0.5f, 0.52f}}}},
    };
    std::vector<std::string> answers;
    for (const auto& [answer, areas] : flags)
        answers.push_back(answer);
    player.content.UseLevels({{CategoryFlags::paint, answers}});
    player.Launch();

    for (const auto& [answer, areas] : flags) {
        SCOPED_TRACE(answer);
        player.OpenQuestion(answer);
        for (std::ptrdiff_t painted = 0; const Area& area : areas) {
            player.PaintAt(area.color, area.share);
            // Each tap must add exactly one painted region. A tap on a sliver or on an area
            // already painted would break the count or leave the flag without its right mark.
            EXPECT_EQ(std::ranges::count_if(player.Painted(), [](char pot) { return pot != '_'; }), ++painted);
        }
        player.WaitFor("rightMark");
    }
}

TEST(PaintingRules, PaintingOfAnotherTemplateIsStartedAfresh)
{
    const Color red{1, 0, 0, 1};
    const std::vector targets{red, kWhite};
    const Painting blank{{0, EntryOf(kUnpainted)}, {1, EntryOf(kUnpainted)}};
    // In turn: a region without an entry, an entry for a region that does not exist, and a hint
    // that put red where the target is white. One misfit discards the whole painting.
    const std::vector<Painting> misfits{{{0, EntryOf(red)}},
                                        {{-1, EntryOf(red)}, {1, EntryOf(red)}},
                                        {{0, EntryOf(red)}, {1, EntryOf(red, PaintedBy::hint)}}};
    for (const Painting& misfit : misfits) {
        QuestionProgress question;
        question.paintFlagAnswer = misfit;
        FitPainting(question, targets);
        EXPECT_EQ(question.paintFlagAnswer, blank);
    }
    // A difference of 0.000001 in a channel passes as rounding, while 0.0001 makes another colour.
    EXPECT_TRUE(SameColor(red, {1, 1e-6f, 0, 1}));
    EXPECT_FALSE(SameColor(red, {1, 1e-4f, 0, 1}));
}

} // namespace
} // namespace pennaro
