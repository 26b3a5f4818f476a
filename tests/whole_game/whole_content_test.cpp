/*
 * Plays the full content to show that it can be solved. WholeContent goes from the first launch to
 * the end of a champions run by taps, and compares the game's coins with its own tally.
 * EveryAnswer opens the letter questions directly, in one language for each test, and checks the
 * board before solving. ShippedAnswers types chosen answers letter by letter, and also checks that
 * a corrected answer reaches a game saved with the old one.
 */
#include "data/content_queries.h"
#include "data/fire_store_data.h"
#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "shell/menu/main_menu_controller.h"
#include "whole_game/expert.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

LevelsDataBase& Progress()
{
    // Looked up at each call, so the result follows the data base that is current at that moment.
    return *Utilities::GetCurrentDataBase();
}

/// Plays by taps alone, and keeps its own account of the coins that it was promised.
class WholeContent : public testing::Test {
protected:
    WholeContent()
    {
        player.content.UseEverything();
        player.frameSeconds = 0.1f;
    }

    void PlayQuestion()
    {
        // Waits for the fade to end, because the blocker covers the board until then.
        player.WaitUntil([this] { return player.Sees("gamePlay") && !player.Sees("fadeBlocker"); });
        player.Answer();
        player.Skip();
        if (player.Sees("claimButton")) {
            // The amount is read while the prize is still on screen; leaving by noThanksButton is
            // expected to pay just what was shown.
            coins += std::stoi(player.Reads("prize/coinAmount"));
            player.WaitFor("noThanksButton");
            player.Tap("noThanksButton");
            player.WaitFor("nextButton");
        }
        player.DismissDialogs();
        player.Tap("nextButton");
    }

    void PlayLevel(int index)
    {
        const std::string row = "level" + std::to_string(index);
        player.WaitUntil([&] {
            // The condition also does the scrolling: each check turns the wheel by one step until
            // the row is in sight, and by nothing from then on.
            TheEngine().Input().Post(WheelTurned{player.screenSize / 2, player.Sees(row) ? 0.0f : -1.0f});
            return player.Sees(row);
        });
        player.Tap(row);
        player.Tap("question0");
        // Only the first question is opened from the level; nextButton at the end of
        // PlayQuestion() leads to the following ones. The count is taken once, before play begins.
        for (auto left = Progress().levelProgresses[static_cast<std::size_t>(index)]->levels.size(); left > 0; --left)
            PlayQuestion();
        TakeLevelReward();
    }

    void TakeLevelReward()
    {
        player.WaitFor("levelCompleted");
        player.DismissDialogs();
        coins += FireStoreData::Instance().levelCompleteReward;
    }

    Expert player;
    // Starts at the coins that a new game is expected to hold; any other starting amount would
    // fail the comparison at the end.
    int coins = 100;
};

TEST_F(WholeContent, CanBeSolvedFromFirstLaunchToTheEndOfAChampionsRun)
{
    player.Start();
    player.WaitFor("accept");
    player.Tap("acceptButton");
    player.Tap("ok");
    player.WaitForMenu();
    // The expected numbers come from the loaded content, so adding questions or levels needs no
    // change here.
    const int questions = Utilities::GetStarsAmountToFinish();
    const int levels = static_cast<int>(Progress().levelProgresses.size());
    const int runLength = FireStoreData::Instance().championsQuizQuestionsAmount;

    for (int level = 0; level < levels; ++level)
        PlayLevel(level);
    player.Tap("championMenu");
    player.Tap("championQuiz/enter");
    for (int question = 0; question < runLength; ++question)
        PlayQuestion();
    // The champions run ends with the same reward as a level, so it goes into the tally in the
    // same way.
    TakeLevelReward();
    player.Relaunch();

    // Champions questions earn stars but do not count as solved in the statistics. With 200
    // questions and a run of 10, the stars must read 210 and the solved questions 200.
    EXPECT_EQ(player.Reads("stars/amount"), std::to_string(questions + runLength));
    // The relaunch adds the first daily reward, which the tally does not include.
    EXPECT_EQ(GameData::Instance().coins, coins + FireStoreData::Instance().dailyRewards.front());
    player.Tap("settingsButton");
    player.Tap("showStatistics");
    EXPECT_EQ(player.Reads("statistics/progress/amount"), "100.0");
    EXPECT_EQ(player.Reads("statistics/solved/amount"), std::to_string(questions));
    EXPECT_EQ(player.Reads("statistics/completed/amount"), std::to_string(levels));
    EXPECT_EQ(player.Reads("statistics/fails/amount"), "0");
}

class EveryAnswer : public testing::TestWithParam<int> {
protected:
    void Open(std::size_t level, std::size_t question)
    {
        // Goes straight to the question through the controller, without menus or taps. The two
        // indices say which question is meant, so they are set before the screen changes.
        MainMenuController& menu = *MainMenuController::instance;
        menu.currentLevelIndex = static_cast<int>(level);
        menu.currentCelebIndex = static_cast<int>(question);
        menu.GoToScreen(Screens::gamePlay);
        player.WaitUntil([this] { return !player.Sees("fadeBlocker"); });
    }

    void ExpectReadableBoard() const
    {
        constexpr float kSmallestTile = 40;
        const Rect screen = TheEngine().Canvas().Bounds();
        const float bottomBar = player.Find("gamePlay/bottomBar").CanvasBounds().max.y;
        for (const Node* key : player.Find("keyboard").Children()) {
            const Rect place = key->CanvasBounds();
            // Upward is the direction of growing y, so a key's lower edge has to be at or above
            // the top of the bottom bar. The sides of the canvas bound it left and right.
            EXPECT_TRUE(place.min.y >= bottomBar && place.min.x >= screen.min.x && place.max.x <= screen.max.x);
        }
        // Only the first tile is measured, against a least width of 40 canvas units.
        EXPECT_GE(player.Find("tile0").Size().x, kSmallestTile);
    }

    QuizPlayer player;
};

TEST_P(EveryAnswer, GivesABoardThatCanBeSolved)
{
    player.language = GameLanguage(GetParam());
    player.content.UseEverything();
    // An interval this long is meant to keep prizes from coming between the questions.
    player.content.Set("prizeInterval", "100000");
    player.frameSeconds = 0.1f;
    player.Launch();

    const auto& levels = Progress().levelProgresses;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (std::size_t index = 0; index < levels[level]->levels.size(); ++index) {
            const QuestionProgress& question = *levels[level]->levels[index];
            // Paint questions have no keyboard or tiles, so the checks below do not apply to them.
            if (question.category == CategoryFlags::paint)
                continue;
            SCOPED_TRACE(question.answers.ValueOr("en"));
            Open(level, index);
            ExpectReadableBoard();
            player.Solve();
            // The reference follows the live record, so it shows what Solve() has just done. The
            // first question left unsolved ends the test for this language.
            ASSERT_TRUE(question.isDone);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InLanguage, EveryAnswer, testing::Range(0, kLanguageCount));

TEST(ShippedAnswers, NameTheCountryAsItsOwnPlayersWouldType)
{
    // The English answer names the question to open; the typed text is what the tiles take,
    // without spaces, as LA PAZ becomes ЛАПАС.
    struct Answer {
        GameLanguage language;
        CategoryFlags category;
        std::string english;
        std::string_view typed;
    };
    const std::vector<Answer> answers{
        {GameLanguage::german, CategoryFlags::countries, "CENTRAL AFRICAN REPUBLIC", "ZAR"},
        {GameLanguage::polish, CategoryFlags::countries, "CENTRAL AFRICAN REPUBLIC", "RŚA"},
        {GameLanguage::hebrew, CategoryFlags::countries, "CENTRAL AFRICAN REPUBLIC", "הרפובליקההמרכזאפריקאית"},
        {GameLanguage::spanish, CategoryFlags::countries, "CENTRAL AFRICAN REPUBLIC", "REPÚBLICACENTROAFRICANA"},
        {GameLanguage::indonesia, CategoryFlags::countries, "CENTRAL AFRICAN REPUBLIC", "REPUBLIKAFRIKATENGAH"},
        {GameLanguage::polish, CategoryFlags::countries, "CAPE VERDE", "WYSPYZIELONEGOPRZYLĄDKA"},
        {GameLanguage::spanish, CategoryFlags::capital, "GITEGA", "GUITEGA"},
        {GameLanguage::russion, CategoryFlags::countries, "DOMINICAN REPUBLIC", "ДОМИНИКАНСКАЯРЕСПУБЛИКА"},
        {GameLanguage::hebrew, CategoryFlags::capital, "DAKAR", "דקאר"},
        {GameLanguage::russion, CategoryFlags::capital, "LA PAZ", "ЛАПАС"},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.typed);
        // A new player for each answer, with that one question as its whole content, keeps the
        // cases apart.
        QuizPlayer player;
        player.language = answer.language;
        player.content.UseLevels({{answer.category, {answer.english}}});
        player.Launch();
        player.OpenQuestion(answer.english);
        player.Type(answer.typed);
        EXPECT_TRUE(player.Question(answer.english).isDone);
    }
}

TEST(ShippedAnswers, ReachAGameThatTheFirstReleaseSaved)
{
    QuizPlayer player;
    player.language = GameLanguage::german;
    player.content.UseLevels({{CategoryFlags::countries, {"CENTRAL AFRICAN REPUBLIC"}}});
    // Has to be a copy: the lines below change the player's own content through a reference.
    const nlohmann::ordered_json shipped = player.content.Json();
    auto& firstRelease = player.content.Json()["General"];
    firstRelease["generalData"]["generalDBVersion"] = 1;
    firstRelease["generalData"]["dbInfo"][0]["version"] = 1;
    firstRelease["data_worldwide"]["questions_list"][0]["answers"]["de"] = "ZENTRALAFRIKA";
    player.Launch();
    player.OpenQuestion("CENTRAL AFRICAN REPUBLIC");
    // Leaves three letters of the old answer, ZENTRALAFRIKA, in the saved game.
    player.Type("ZEN");

    // Brings back the shipped answer together with its versions, which were lowered to 1 above, so
    // the relaunched game meets newer content than it saved.
    player.content.Json() = shipped;
    player.Relaunch();
    player.OpenQuestion("CENTRAL AFRICAN REPUBLIC");
    // The new answer has three letters and so had the typed beginning, which would fit the tiles
    // exactly. Empty tiles therefore show that the old letters were dropped and not carried over.
    EXPECT_EQ(player.Tiles(), "___");
    player.Type("ZAR");
    EXPECT_TRUE(player.Question("CENTRAL AFRICAN REPUBLIC").isDone);
}

} // namespace
} // namespace pennaro
