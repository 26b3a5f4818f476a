/*
 * Lets a Monkey loose on the whole game, one test for each seed, and checks the game's records and
 * dialogs after every move. The fixture prepares the player and chooses one of three starting
 * points by the seed; the test then alternates stretches of random moves with a return to the
 * level list. The checks read the live GameData and PopUpManager, so they see the state that the
 * last move left behind.
 */
#include "data/content_queries.h"
#include "engine/core/strings.h"
#include "shell/dialogs/pop_up.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "support/promoted_games.h"
#include "whole_game/monkey.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pennaro {
namespace {

constexpr int kMovesForEachSeed = 2500;
// Makes twenty returns for each seed, the last one after the final move.
constexpr int kMovesBetweenReturns = 125;

/// 50,000 moves, unless PENNARO_MONKEYS asks for another number of seeds.
int SeedCount()
{
    const char* wanted = std::getenv("PENNARO_MONKEYS");
    return ParseNumber<int>(wanted ? wanted : "").value_or(20);
}

void ExpectHeartsInRange(const LevelProgress& level)
{
    for (const QuestionRef& question : level.levels)
        EXPECT_TRUE(question->lifeNum >= 0 && question->lifeNum <= 8) << question->lifeNum << " hearts";
}

void ExpectSoundRecords()
{
    EXPECT_GE(GameData::Instance().coins, 0);
    EXPECT_GE(GameData::Instance().freeHintsAmount, 0);
    for (const LevelsDataBase& database : GameData::Instance().levelsDataBase) {
        for (const LevelRef& level : database.levelProgresses) {
            ExpectHeartsInRange(*level);
            // The count is stored apart from the flags that it sums up: with three questions of a
            // level done it must be 3.
            EXPECT_EQ(level->doneCount, std::ranges::count(level->levels, true, &QuestionProgress::isDone));
        }
        if (database.championObject)
            ExpectHeartsInRange(*database.championObject->levelProgress);
    }
}

void ExpectDialogsCounted()
{
    // Before the manager exists there is nothing to count.
    if (!PopUpManager::Instance)
        return;
    auto open = PopUpManager::Instance->node.Find("popUpParent")->Children();
    // A closing dialog is still a child of the parent but no longer counts as open. With three
    // children, one of them closing, OpenCount() must be 2 and just one of those two may be shown.
    std::erase_if(open, [](const Node* dialog) { return dialog->Get<PopUp>()->IsClosing(); });
    EXPECT_EQ(PopUpManager::Instance->OpenCount(), std::ssize(open));
    EXPECT_EQ(std::ranges::count_if(open, &Node::IsShown), open.empty() ? 0 : 1);
}

void SolveEverything(GameData& record, LevelsDataBase& database)
{
    // The counts and the flags are set together, or ExpectSoundRecords() would fail after the
    // first move.
    record.coins = 2000;
    database.stars = database.questionSolved = Utilities::GetStarsAmountToFinish();
    for (const LevelRef& level : database.levelProgresses) {
        level->levelState = LevelState::done;
        level->doneCount = static_cast<int>(level->levels.size());
        for (const QuestionRef& question : level->levels)
            question->isDone = true;
    }
}

class MonkeyWithSeed : public testing::TestWithParam<int> {
protected:
    /// A third of the monkeys each begin at the first launch, past the tutorials, and as champions.
    MonkeyWithSeed()
    {
        player.seed = static_cast<std::uint64_t>(GetParam()) * 1000;
        player.frameSeconds = 0.1f;
        player.log.AllowErrors("was not loaded");
        player.log.AllowErrors("Error writing document");
        player.content.Set("prizeInterval", "2");
        // Two questions make a champions run short enough for random moves to finish.
        player.content.Set("championsQuizQuestionsAmount", "2");
        player.content.Set("ourGames",
                           OurGamesSetting({PromotedGameSetting("belomi", 1), PromotedGameSetting("cavuno", 2)}));
        if (GetParam() % 3 == 0)
            player.Start();
        else
            player.Launch(GetParam() % 3 == 1 ? Player::Preparation() : SolveEverything);
    }

    // Must stay ahead of the monkey, which holds a reference to it: members are built in this
    // order and destroyed in the reverse.
    Expert player;
    Monkey monkey{player, static_cast<std::uint64_t>(GetParam())};
};

TEST_P(MonkeyWithSeed, BreaksNothing)
{
    // Stops at the first failure, whose trace names the seed and the move, since later moves would
    // only play on from a broken state.
    for (int move = 1; move <= kMovesForEachSeed && !HasFailure(); ++move) {
        SCOPED_TRACE(testing::Message() << "seed " << GetParam() << ", move " << move);
        ASSERT_NO_THROW(monkey.Move());
        if (move % kMovesBetweenReturns == 0) {
            ASSERT_NO_THROW(monkey.ReturnToLevelList());
        }
        ExpectSoundRecords();
        ExpectDialogsCounted();
    }
}

INSTANTIATE_TEST_SUITE_P(WholeGame, MonkeyWithSeed, testing::Range(0, SeedCount()));

} // namespace
} // namespace pennaro
