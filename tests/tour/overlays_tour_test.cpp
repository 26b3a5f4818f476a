/*
 * Opens the desktop's share and video overlays over a running game and pictures them. Present
 * drives a presenter of its own, since the player's frames do not poll it.
 */
#include "platform/desktop/overlays/overlay_presenter.h"
#include "platform/desktop/overlays/share_overlay.h"
#include "platform/desktop/overlays/video_overlay.h"
#include "support/tour.h"

namespace pennaro {
namespace {

/// The player's platform is a fake, so the desktop's overlays are opened and moved by hand.
template <class View>
void Present(const std::string& path, std::function<void(View&)> prepare)
{
    OverlayPresenter overlays;
    overlays.Present<View>(path, std::move(prepare));
    // Twelve steps of 0.1 play 1.2 seconds of the overlay's opening.
    for (int step = 0; step < 12; ++step)
        overlays.Poll(0.1f);
}

TEST_F(Tour, OverlayShareSheet)
{
    player.Launch();
    player.OpenQuestion("BRAZIL");
    player.Wait(1s);
    player.Tap("askAFriend");
    player.Wait(0.5s);
    // The sheet previews what askAFriend handed to the fake platform, so that tap must come first;
    // at(0) throws if nothing was shared.
    Present<ShareOverlay>("overlays/share",
                          [this](ShareOverlay& sheet) { sheet.Preview(player.platform.share.shared.at(0)); });
    Look("overlay_share");
}

TEST_F(Tour, OverlayVideo)
{
    player.Launch();
    Present<VideoOverlay>("overlays/video", [](VideoOverlay&) {});
    Look("overlay_video");
}

} // namespace
} // namespace pennaro
