/*
 * Pictures the settings with the dialogs that open from them, and the form for writing to the
 * makers, both empty and filled.
 */
#include "shell/dialogs/pop_up_manager.h"
#include "support/tour.h"

namespace pennaro {
namespace {

TEST_F(Tour, Settings)
{
    player.Launch([](GameData& record, LevelsDataBase& database) {
        record.totalHintUsed = 14;
        record.totalFails = 127;
        database.levelProgresses[0]->doneCount = 2;
    });
    player.Tap("settingsButton");
    // Tapped before the picture, so that it shows a switch that has been changed.
    player.Tap("settings/music");
    Look("settings");
    player.Tap("showStatistics");
    Look("statistics");
    player.Tap("goBack");
    // The settings are not on show after the statistics, nor after the languages below, so they
    // are opened again each time.
    player.Tap("settingsButton");
    player.Tap("settings/language");
    Look("language_change");
    player.Tap("languages/close");
    player.Tap("settingsButton");
    player.Tap("settings/resetGame");
    Look("reset");
}

TEST_F(Tour, Feedback)
{
    player.Launch();
    PopUpManager::Instance->OpenWriteToUsPopUp();
    Look("feedback_empty");
    player.Write("I would love a level about the flags of the Pacific islands.\nThank you!");
    Look("feedback_written");
}

} // namespace
} // namespace pennaro
