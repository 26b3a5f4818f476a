/*
 * Plays the game with its full content through a test player: one test opens every question of
 * every level, the other checks that files are touched between solving a question and the shine of
 * its prize. The fixture turns the content on before either test launches the game, and the prize
 * interval is set before the launch too.
 */
#include "data/content_queries.h"
#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "support/quiz_player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

void UnlockEverything(GameData&, LevelsDataBase& database)
{
    for (const LevelRef& level : database.levelProgresses)
        level->levelState = LevelState::progress;
}

class FullContent : public testing::Test {
protected:
    FullContent() { player.content.UseEverything(); }

    void ScrollDownTo(const std::string& row)
    {
        player.WaitUntil([&] {
            // The wheel turns only one way, so rows must be asked for from the top down. Once the
            // row is seen the turn is zero, and the last poll scrolls no further.
            TheEngine().Input().Post(WheelTurned{player.screenSize / 2, player.Sees(row) ? 0.0f : -1.0f});
            return player.Sees(row);
        });
    }

    void Enter(const std::string& button)
    {
        player.Tap(button);
        player.WaitUntil([this] { return !player.Sees("fadeBlocker"); });
    }

    QuizPlayer player;
};

TEST_F(FullContent, EveryPicture)
{
    player.Launch(UnlockEverything);
    for (int number = 0; const LevelRef& level : Utilities::GetCurrentDataBase()->levelProgresses) {
        const std::string row = "level" + std::to_string(number++);
        ScrollDownTo(row);
        Enter(row);
        for (std::size_t question = 0; question < level->levels.size(); ++question) {
            Enter("question" + std::to_string(question));
            Enter("back");
        }
        Enter("back");
    }
}

TEST_F(FullContent, SaveBeforeAPrize)
{
    player.content.Set("prizeInterval", "1");
    player.Launch();
    player.OpenQuestion("PERU");
    // Counted once the question is open, so that file work of the launch cannot pass for the save.
    const int fileOperations = player.platform.files.Operations();
    player.Solve();
    player.WaitFor("presentShine");
    EXPECT_GT(player.platform.files.Operations(), fileOperations);
}

} // namespace
} // namespace pennaro
