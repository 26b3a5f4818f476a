#include "shell/game_helper.h"
#include "support/tour.h"

namespace pennaro {
namespace {

TEST_F(Tour, PaintAFlag)
{
    player.content.UseLevels({{CategoryFlags::paint, {"CZECHIA", "SOUTH AFRICA"}}});
    player.Launch([](GameData& record, LevelsDataBase&) { record.isPaintTutorial = false; });
    player.OpenQuestion("CZECHIA");
    Look("paint_finger");
    player.PickPot(2);
    Look("paint_finger_on_flag");
    player.Paint("102");
    Look("paint_wrong", 1.4s);
    player.Wait(1s);
    player.Paint("012");
    Look("paint_right", 1.2s);
    player.WaitFor("nextButton");
    Look("paint_next");
    player.OpenQuestion("CZECHIA");
    Look("paint_solved");
    player.Question("SOUTH AFRICA").lifeNum = 8;
    player.OpenQuestion("SOUTH AFRICA");
    player.Paint("0_2");
    Look("paint_six_colours");
}

TEST_F(Tour, OutOfHearts)
{
    player.Launch([](GameData& record, LevelsDataBase&) { record.isLifeTutorial = false; });
    player.Question("PERU").lifeNum = 0;
    player.OpenQuestion("PERU");
    Look("hearts_tutorial");
    player.Tap("dismiss");
    player.Tap("hint");
    Look("hearts_dialog", 1s);
    player.Tap("outOfHearts/close");
    GameHelper::instance->internetState = InternetState::noInternet;
    player.OpenQuestion("BRAZIL");
    Look("hearts_offline");
}

} // namespace
} // namespace pennaro
