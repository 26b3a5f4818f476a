/*
 * Plays the main menu through a simulated player and compares the screens, the top bar, the sounds
 * and the saved record with what should follow. Each Menu test launches the game first, since the
 * hub is reached through a global instance. GoTo and Back wait 0.4 seconds so that a screen switch
 * is over before the next step. The last test checks how a coin reward is split, with no game
 * running.
 */
#include "data/content_queries.h"
#include "shell/counters/fly_to.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <numeric>

namespace pennaro {
namespace {

class Menu : public testing::Test {
protected:
    static MainMenuController& Hub() { return *MainMenuController::instance; }

    void GoTo(Screens screen)
    {
        Hub().GoToScreen(screen);
        player.Wait(0.4s);
    }

    Screens Back()
    {
        player.Press(Key::back);
        player.Wait(0.4s);
        return Hub().CurrentScreen();
    }

    Player player;
};

TEST_F(Menu, OpensEveryLevelThatTheStarsReach)
{
    player.Launch([](GameData&, LevelsDataBase& database) {
        database.stars = 2;
        // The levels ask for 0, 1, 2, 3 and more stars in turn, so two stars reach indices 0 to 2
        // and index 3 is the next to unlock.
        for (int needed = 0; const LevelRef& level : database.levelProgresses) {
            level->levelState = LevelState::locked;
            level->starAmount = needed++;
        }
    });

    EXPECT_EQ(Hub().nextUnlockedLevel, Utilities::GetCurrentDataBase()->levelProgresses[3]);
    EXPECT_EQ(player.Reads("topBar/stars/amount"), "2");
}

TEST_F(Menu, BackLeadsHomeStepByStepAndNoFurther)
{
    player.Launch();
    GoTo(Screens::gamePlay);
    int calls = 0;
    Hub().backClickEvent.Connect(Hub(), [&calls] { ++calls; });
    EXPECT_FALSE(player.Sees("settingsButton"));

    EXPECT_EQ(Back(), Screens::celebs);
    EXPECT_EQ(Back(), Screens::levels);
    EXPECT_EQ(Back(), Screens::levels);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PopUpManager::Instance->OpenCount(), 0);
    EXPECT_FALSE(player.Sees("topBar/back"));
}

TEST_F(Menu, BackReturnsFromASideTripAndSkipsTheGridOfACompletedLevel)
{
    player.Launch();
    GoTo(Screens::gamePlay);
    GoTo(Screens::luckyWheel);
    EXPECT_EQ(Back(), Screens::gamePlay);

    GameData::Instance().levelCompleted = 1;
    EXPECT_EQ(Back(), Screens::levels);
}

TEST_F(Menu, TheBackKeyDoesNotReachThroughADialogOrASwitch)
{
    player.Launch();
    GoTo(Screens::gamePlay);
    PopUpManager::Instance->OpenWriteToUsPopUp();
    EXPECT_EQ(Back(), Screens::gamePlay);
    player.Tap("writeToUs/close");
    player.Wait(0.4s);

    // This press starts a switch, and Back presses again at once. Were the second press obeyed
    // too, the game would end at levels instead of celebs.
    player.Press(Key::back);
    EXPECT_EQ(Back(), Screens::celebs);
}

TEST_F(Menu, CountersCatchUpAsTheRewardsLand)
{
    player.Launch([](GameData& record, LevelsDataBase&) { record.coins = 9'950; });
    Hub().GrantCoins(100);
    Hub().FlyStar(*Hub().mainCanvas);
    player.Wait(0.8s);
    // The record holds 9,950 + 100 at once, while the label keeps the old figure until the coins
    // land.
    EXPECT_EQ(GameData::Instance().coins, 10'050);
    EXPECT_EQ(player.Reads("topBar/coins/amount"), "9,950");

    player.Wait(1.4s);
    EXPECT_EQ(player.Reads("topBar/coins/amount"), "10.05K");
    EXPECT_EQ(player.Reads("topBar/stars/amount"), "1");
    // The 100 coins fly as 28 shares, each with its sound; the star's own sound and haptic make 29
    // haptics.
    EXPECT_EQ(player.Heard("reward_anim"), 28);
    EXPECT_EQ(player.Heard("star"), 1);
    EXPECT_EQ(player.platform.haptics.played.size(), 29);
    EXPECT_TRUE(Hub().mainCanvas->Children().empty());
}

TEST(FlyingCoins, AreFewAndCarryTheWholeReward)
{
    // The counts fit 18 equal shares plus a single coin for each left over: 40 gives 18 twos and 4
    // ones, so 22.
    for (const auto& [amount, coins] : {std::pair{0, 0}, {1, 1}, {18, 18}, {19, 19}, {36, 18}, {40, 22}}) {
        const auto shares = Utilities::CoinShares(amount);
        EXPECT_EQ(std::ssize(shares), coins) << amount;
        EXPECT_EQ(std::reduce(shares.begin(), shares.end()), amount);
    }
    EXPECT_TRUE(Utilities::CoinShares(-5).empty());
}

} // namespace
} // namespace pennaro
