/*
 * Breaks the storage under a running game and checks that solved questions still reach the disk.
 * Both tests solve a question, send the game to the background and later kill and restart it, so
 * that the final check reads what was saved and not what was in memory.
 */
#include "shell/menu/main_menu_controller.h"
#include "support/quiz_player.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pennaro {
namespace {

constexpr const char* kNotice = "saveFailureNotice";

TEST(UnsavedProgress, ANoticeStaysWhileTheDiskRefusesEverySaveAndOnceMendedNothingPlayedIsLost)
{
    // A full disk, and a folder made read-only.
    for (const int error : {ENOSPC, EACCES}) {
        QuizPlayer player;
        player.log.AllowErrors("");
        player.Launch();
        player.platform.files.Break(error);
        player.OpenQuestion("PERU");
        player.Solve();
        player.GoToBackground();
        player.ComeBack();
        player.Wait(1s);
        EXPECT_TRUE(player.Sees(kNotice));
        // The notice must outlive a change of screen, as the saves still fail.
        MainMenuController::instance->GoToScreen(Screens::levels);
        player.Wait(1s);
        EXPECT_TRUE(player.Sees(kNotice));
        // It lies over the champions' button, and lets the taps through.
        EXPECT_TRUE(player.CanTap("championMenu"));

        player.platform.files.Mend();
        // Nothing is played during this wait, so the game has to repeat the failed save on its
        // own.
        player.Wait(70s);
        EXPECT_FALSE(player.Sees(kNotice));

        player.Kill();
        player.Start();
        player.WaitForMenu();
        EXPECT_TRUE(player.Question("PERU").isDone) << error;
        EXPECT_FALSE(player.Sees(kNotice));
    }
}

TEST(UnsavedProgress, ADataFolderRemovedWhilePlayingIsMadeAgainAtTheNextSave)
{
    QuizPlayer player;
    player.Launch();
    // Removed after the launch, so the folder made at the start is gone when the save comes.
    std::filesystem::remove_all(player.data.Path());
    player.OpenQuestion("PERU");
    player.Solve();
    player.GoToBackground();
    EXPECT_FALSE(player.Sees(kNotice));

    player.Kill();
    player.Start();
    player.WaitForMenu();
    EXPECT_TRUE(player.Question("PERU").isDone);
}

} // namespace
} // namespace pennaro
