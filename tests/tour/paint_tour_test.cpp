/*
 * Pictures the painting of flags, from the first hint of a finger to the solved flag, and what
 * players see when their hearts run out. The twins test also checks the painted regions, while the
 * others rely on the checks that Look makes.
 */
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
    // Pots 0 and 1 are swapped against the right painting, "012" below.
    player.Paint("102");
    Look("paint_wrong", 1.4s);
    // Gives the wrong try about 2.4 seconds in all before the flag is painted again.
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

// Each of these flags has twin regions of one colour, however thin: a tap paints one and leaves the other.
TEST_F(Tour, PaintOneOfTwins)
{
    // One flag to visit: the pot to paint with, the regions expected afterwards, and the name of
    // the picture.
    struct Stop {
        std::string flag;
        int pot;
        std::string painted;
        std::string name;
    };
    // In the expected text a character stands for a region: a digit is its pot and "_" is bare.
    // "____2__" is a flag of seven regions with just the fifth painted, so its twin must still be
    // bare.
    const std::vector<Stop> stops{{"NORTH KOREA", 2, "____2__", "paint_twin_kp"},
                                  {"DR CONGO", 2, "___2__", "paint_twin_cd"},
                                  {"TRINIDAD AND TOBAGO", 2, "___2_", "paint_twin_tt"},
                                  {"SAINT KITTS AND NEVIS", 3, "___3___", "paint_twin_kn"},
                                  {"LIBYA", 3, "___3_", "paint_twin_ly"}};
    std::vector<std::string> flags;
    for (const Stop& stop : stops)
        flags.push_back(stop.flag);
    player.content.UseLevels({{CategoryFlags::paint, flags}});
    player.Launch();
    for (const Stop& stop : stops) {
        player.OpenQuestion(stop.flag);
        player.PickPot(stop.pot);
        player.TapRegionOf(stop.pot);
        // The flag's name in the message tells which stop failed, as the loop goes on to the rest.
        EXPECT_EQ(player.Painted(), stop.painted) << stop.flag;
        Look(stop.name);
    }
}

TEST_F(Tour, OutOfHearts)
{
    player.Launch([](GameData& record, LevelsDataBase&) { record.isLifeTutorial = false; });
    // The hearts are taken before the question opens, so it starts without any.
    player.Question("PERU").lifeNum = 0;
    player.OpenQuestion("PERU");
    Look("hearts_tutorial");
    player.Tap("dismiss");
    player.Tap("hint");
    Look("hearts_dialog", 1s);
    player.Tap("outOfHearts/close");
    // Set before the next question opens, to show being out of hearts without a connection.
    GameHelper::instance->internetState = InternetState::noInternet;
    player.OpenQuestion("BRAZIL");
    Look("hearts_offline");
}

} // namespace
} // namespace pennaro
