/*
 * Walks through the dialogs around levels: buying a locked one, the notice that a new one is open,
 * and the gift for completing one. The helpers prepare coins, prices and the reward and then
 * launch; the tests tap through the dialogs and check coins, the screen and the menu's current and
 * next level. The gift tests depend on timing, as its parts appear one after another.
 */
#include "data/content_queries.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <numeric>

namespace pennaro {
namespace {

class LevelDialogs : public testing::Test {
protected:
    void LaunchWithALevelPriced200(int coins)
    {
        player.Launch([coins](GameData& record, LevelsDataBase& database) {
            record.coins = coins;
            // Two levels are locked so that opening the first still leaves one to line up as the
            // next.
            for (const LevelRef& level : {database.levelProgresses[1], database.levelProgresses[2]}) {
                level->levelState = LevelState::locked;
                level->starAmount = 5;
                level->coinAmount = 200;
            }
        });
    }

    void LaunchAfterCompletingALevel()
    {
        player.content.Set("levelCompleteReward", "20");
        player.Launch([](GameData& record, LevelsDataBase&) { record.coins = 0; });
        player.Tap("level0");
        // The gift is asked for from inside the grid, because the return to the list is what opens
        // it.
        GameData::Instance().levelCompleted = 1;
        player.Tap("back");
        player.WaitFor("levelCompleted");
    }

    static int Coins() { return GameData::Instance().coins; }

    Player player;
};

TEST_F(LevelDialogs, ExactlyThePriceOpensALockedLevel)
{
    LaunchWithALevelPriced200(200);
    player.Tap("level1");
    player.Tap("unlock");
    player.Wait(0.5s);

    EXPECT_EQ(player.Reads("coins/amount"), "0");
    EXPECT_EQ(GameData::Instance().totalCoinsSpend, 200);
    EXPECT_EQ(player.Reads("level1/count"), "0/2");
    // Buying a level does not select it: the index stays at 0 while the next locked level moves on
    // to number 3.
    EXPECT_EQ(MainMenuController::instance->currentLevelIndex, 0);
    EXPECT_EQ(MainMenuController::instance->nextUnlockedLevel->levelNum, 3);
}

TEST_F(LevelDialogs, ACoinShortLeadsToTheStore)
{
    LaunchWithALevelPriced200(199);
    player.Tap("level1");
    player.Tap("unlock");
    player.Wait(0.5s);

    EXPECT_EQ(Coins(), 199);
    EXPECT_TRUE(player.Sees("storeScreen"));
    EXPECT_TRUE(player.Sees("level1/lock"));
    EXPECT_FALSE(player.Sees("levelUnlocked"));
}

TEST_F(LevelDialogs, ANewLevelIsNamedAndTheNextOneLinedUp)
{
    LaunchWithALevelPriced200(0);
    MainMenuController& menu = *MainMenuController::instance;
    // Opens the level by hand, since there are no coins to buy it with. The dialog must name this
    // level and then move the pointer to the one after it.
    menu.nextUnlockedLevel->levelState = LevelState::progress;
    PopUpManager::Instance->OpenNewLevelOpen();
    player.Frame();
    EXPECT_EQ(player.Reads("newLevel/title"), "LEVEL 2");
    EXPECT_EQ(menu.nextUnlockedLevel->levelNum, 3);
    player.Tap("letsGo");

    // With no level lined up, the same call must show nothing.
    menu.nextUnlockedLevel = nullptr;
    PopUpManager::Instance->OpenNewLevelOpen();
    player.Wait(0.5s);
    EXPECT_FALSE(player.Sees("newLevel"));
}

TEST_F(LevelDialogs, TheGiftOpensStepByStepAndPaysOnce)
{
    LaunchAfterCompletingALevel();
    // Opening the dialog resets the mark, so a later return does not bring the same gift again.
    EXPECT_EQ(GameData::Instance().levelCompleted, -1);
    // Counted from the opening, the claim appears between 2.8 and 3.2 seconds, the collect button
    // by 4.4 and the refusal by 4.8.
    player.Wait(2.8s);
    EXPECT_FALSE(player.Sees("claim"));
    player.Wait(0.4s);
    EXPECT_EQ(player.Reads("claim/coinAmount"), "20");
    EXPECT_FALSE(player.Sees("collect"));
    player.Wait(1.2s);
    EXPECT_EQ(player.Reads("collect/label"), "COLLECT x3");
    EXPECT_FALSE(player.Sees("noThanks"));
    player.Wait(0.4s);

    // The place is kept because the button may be gone after the first tap. The second tap must
    // not pay again and make 40.
    const Vec2 button = player.Find("noThanks").CanvasPosition();
    player.TapAt(button);
    player.TapAt(button);
    player.Wait(3s);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(player.Reads("coins/amount"), "20");
}

TEST_F(LevelDialogs, TheGiftBurstsIntoPaperThatFallsAndFades)
{
    const auto scraps = [this] {
        std::vector<Vec2> places;
        // Places keep the order of the children, so one index means the same scrap in two
        // snapshots.
        for (const Node* scrap : player.Find("celebration").Children())
            places.push_back(scrap->CanvasPosition());
        return places;
    };
    const auto height = [](const std::vector<Vec2>& places) {
        return std::accumulate(places.begin(), places.end(), 0.0f, [](float sum, Vec2 at) { return sum + at.y; }) /
               static_cast<float>(places.size());
    };
    LaunchAfterCompletingALevel();
    player.Wait(2.9s);
    const std::vector<Vec2> thrown = scraps();
    player.Wait(0.3s);
    const std::vector<Vec2> flying = scraps();

    // These stop the test at once, as the loop below indexes both lists together and the mean
    // height needs at least one scrap.
    ASSERT_EQ(thrown.size(), flying.size());
    ASSERT_GT(thrown.size(), 10u);
    for (std::size_t index = 0; index < thrown.size(); ++index)
        EXPECT_GT((flying[index] - thrown[index]).Length(), 1) << "scrap " << index;
    player.Wait(0.9s);
    // Canvas y grows upwards, so falling lowers the mean.
    EXPECT_LT(height(scraps()), height(flying) - 100);
    EXPECT_LT(player.Find("celebration").Opacity(), 1);
    player.Wait(0.6s);
    EXPECT_FALSE(player.Sees("celebration"));
}

TEST_F(LevelDialogs, OnlyAVideoWatchedToTheEndTriplesTheGift)
{
    LaunchAfterCompletingALevel();
    player.WaitFor("collect");
    // A video closed early pays nothing and leaves the dialog open for another try, which then
    // pays 3 * 20 = 60.
    player.platform.ads.viewing = FakeAds::Viewing::closedEarly;
    player.Tap("collect");
    player.Wait(2s);
    EXPECT_EQ(Coins(), 0);

    player.platform.ads.viewing = FakeAds::Viewing::toTheEnd;
    player.Tap("collect");
    player.Wait(1s);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(player.platform.analytics.Count("admob_rewarded_finish"), 1);
    EXPECT_FALSE(player.Sees("levelCompleted"));
}

TEST_F(LevelDialogs, WithNoVideoToShowTheDialogClosesUnpaid)
{
    // Leaves no advert to show. The dialog then closes without even the plain reward of 20.
    player.platform.ads.filled.clear();
    LaunchAfterCompletingALevel();
    player.WaitFor("collect");
    player.Tap("collect");
    player.WaitFor("tryAgain");
    player.Wait(0.5s);

    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(player.Sees("levelCompleted"));
}

} // namespace
} // namespace pennaro
