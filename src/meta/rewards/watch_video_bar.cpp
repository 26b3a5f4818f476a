/*
 * Draws a tier as text and fill, and keeps the bar outside the dialog current by comparing
 * positions on each frame.
 */
#include "meta/rewards/watch_video_bar.h"

#include "meta/rewards/video_ladder.h"

#include <fmt/core.h>

#include <utility>

namespace pennaro {

void TierBar::ShowVideos(float watched, int tierSize)
{
    videoText->SetText(fmt::format("{}/{}", static_cast<int>(watched), tierSize));
    SetShare(watched, tierSize);
}

void WatchVideoBar::OnShown()
{
    VideoBar();
    StartTask(RefreshLadderAtMidnights([this] { VideoBar(); }));
}

void WatchVideoBar::VideoBar()
{
    const LadderPosition position = CurrentLadderPosition();
    // Nothing has been shown at first, so the first call draws whatever the position is.
    if (std::exchange(shown, position) == position)
        return;
    ShowVideos(static_cast<float>(position.currentAmount), position.currentAmountPrize);
}

} // namespace pennaro
