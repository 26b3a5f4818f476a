/*
 * Pictures the two ways in which the game asks for a rating: the dialog, opened by hand, and the
 * strip of stars.
 */
#include "data/game_data.h"
#include "shell/dialogs/pop_up_manager.h"
#include "support/tour.h"

namespace pennaro {
namespace {

TEST_F(Tour, RatingDialog)
{
    player.Launch();
    PopUpManager::Instance->OpenRateUs(2.5f);
    Look("rating_asked");
    player.WaitFor("rateUs/finger");
    Look("rating_finger");
    player.Tap("rateUs/star4");
    Look("rating_chosen");
}

TEST_F(Tour, RatingStrip)
{
    // The strip depends on the record, so it is prepared before the menu first appears.
    player.Launch([](GameData& record, LevelsDataBase& database) {
        record.isRateUs = false;
        database.questionSolved = 3;
    });
    player.WaitFor("ratingStars");
    Look("rating_strip", 0.8s);
}

} // namespace
} // namespace pennaro
