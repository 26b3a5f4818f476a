#include "shell/dialogs/pop_up_manager.h"
#include "support/tour.h"

namespace pennaro {
namespace {

TEST_F(Tour, RatingDialog)
{
    player.platform.device.info.systemLanguage = player.language == GameLanguage::hebrew ? "he" : "en";
    player.Launch();
    PopUpManager::Instance->OpenRateUs(2.5f);
    Look("rating_asked");
    player.WaitFor("rateUs/finger");
    Look("rating_finger");
    player.Tap("rateUs/star4");
    Look("rating_chosen");
}

} // namespace
} // namespace pennaro
