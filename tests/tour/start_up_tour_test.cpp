/*
 * Pictures the very first start, from boot to menu, and two notices.
 */
#include "shell/dialogs/pop_up_manager.h"
#include "support/tour.h"

namespace pennaro {
namespace {

TEST_F(Tour, FirstLaunch)
{
    // Start leaves the first dialogs to be answered here, one after the other.
    player.Start();
    Look("boot");
    player.WaitFor("accept");
    Look("acceptance");
    player.Tap("acceptButton");
    Look("language_first");
    player.Tap("ok");
    Look("loading");
    player.WaitFor("faderImage");
    Look("fader", 0.24s);
    player.WaitForMenu();
}

TEST_F(Tour, Notices)
{
    player.Launch();
    PopUpManager::Instance->OpenNoInternetPopUp();
    // Opened second, it is seen once tryAgain has dismissed the first.
    PopUpManager::Instance->OpenNoAds();
    Look("no_internet");
    player.Tap("tryAgain");
    Look("no_ads");
}

} // namespace
} // namespace pennaro
