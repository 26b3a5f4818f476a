#pragma once

#include "engine/widgets/text.h"
#include "meta/rewards/video_ladder.h"
#include "shell/widgets/progress_bar.h"

#include <optional>

namespace pennaro {

/// A bar that reads "2/5": the videos watched in a tier of the ladder, of that tier's size.
class TierBar : public ProgressBar {
public:
    using ProgressBar::ProgressBar;

    /// The fill follows a fraction; the text counts whole videos.
    void ShowVideos(float watched, int tierSize);

private:
    Handle<Text> videoText = Widget<Text>("videoText");
};

/// Shows the ladder's position outside its dialog.
class WatchVideoBar : public TierBar {
public:
    using TierBar::TierBar;

    void VideoBar();

protected:
    void OnShown() override;
    /// The store counts videos too, above a screen that stays shown. An unchanged bar is not written again.
    void OnFrame(float /*seconds*/) override { VideoBar(); }

private:
    std::optional<LadderPosition> shown;
};

} // namespace pennaro
