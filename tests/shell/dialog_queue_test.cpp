/*
 * Opens dialogs through the manager of a launched game and watches, by taps and lookups, which one
 * is on screen. Further requests wait in line, closing one brings up the next, and popUpQueueEmpty
 * fires when none is left.
 */
#include "shell/dialogs/pop_up.h"
#include "shell/dialogs/pop_up_manager.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

class DialogQueue : public testing::Test {
protected:
    DialogQueue()
    {
        player.Launch();
        // Read after Launch(), which brings the manager into being.
        manager = PopUpManager::Instance;
        manager->popUpQueueEmpty.Connect(*manager, [this] { ++timesEmptied; });
    }

    Player player;
    Handle<PopUpManager> manager;
    int timesEmptied = 0;
};

TEST_F(DialogQueue, ShowsOneAtATimeInTheOrderAskedWithoutAGap)
{
    manager->OpenNoAds();
    // A dialog that is already open is not queued again, whatever the case of its name; otherwise
    // it would reappear below in place of the languages.
    EXPECT_EQ(manager->Show("No_Ads"), nullptr);
    manager->OpenChangeLanguagePopUp();
    manager->OpenStatisticsPopup();
    EXPECT_FALSE(player.Sees("languages"));

    player.Tap("noAds/tryAgain");
    EXPECT_TRUE(player.Sees("languages"));
    EXPECT_FALSE(player.Sees("statistics"));
    player.Tap("languages/ok");
    EXPECT_EQ(timesEmptied, 0);
    player.Tap("statistics/goBack");
    player.Wait(0.4s);

    EXPECT_EQ(timesEmptied, 1);
    EXPECT_TRUE(player.Find("popUpParent").Children().empty());
}

TEST_F(DialogQueue, ASecondCloseDoesNotSkipTheNextDialog)
{
    PopUp& first = *manager->Show<PopUp>("no_ads");
    manager->OpenStatisticsPopup();
    manager->OpenResetGamePopup();
    first.ClosePopUp();
    first.ClosePopUp();

    // The count includes those waiting: statistics on screen and resetGame behind it.
    EXPECT_EQ(manager->OpenCount(), 2);
    EXPECT_FALSE(player.Sees("resetGame"));
    EXPECT_EQ(player.Heard("click"), 1);
}

TEST_F(DialogQueue, AClosingDialogTakesNoMoreTaps)
{
    manager->OpenResetGamePopup();
    player.Tap("resetGame/no");

    // While it closes, the dialog is still visible but its buttons are already dead.
    EXPECT_TRUE(player.Sees("resetGame/reset"));
    EXPECT_FALSE(player.CanTap("resetGame/reset"));
}

TEST_F(DialogQueue, TheBackdropClosesOnlyADialogThatAllowsIt)
{
    constexpr Vec2 kBesideThePanel{-510, 0};
    PopUp& dialog = *manager->Show<PopUp>("no_ads");
    // Two taps must fail: one beside the panel while closing is forbidden, one on the panel while
    // it is allowed.
    dialog.canClosePopUp = false;
    player.Wait(0.4s);
    player.TapAt(kBesideThePanel);
    dialog.canClosePopUp = true;
    player.TapAt({0, 0});
    EXPECT_EQ(timesEmptied, 0);

    player.TapAt(kBesideThePanel);
    EXPECT_EQ(timesEmptied, 1);
}

} // namespace
} // namespace pennaro
