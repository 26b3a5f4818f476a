#pragma once

#include "data/progress.h"
#include "engine/widgets/text.h"
#include "shell/widgets/progress_bar.h"

namespace pennaro {

/// The level's title, and how many of its questions are solved.
class LevelHeader : public Component {
public:
    using Component::Component;

    void ShowLevel(const LevelProgress& level);
    void ShowChampionRun(const LevelProgress& run);

    /// Grows the bar by the question that has just been solved.
    void CountSolve();
    void SkipToEnd();

private:
    void ShowCount(const LevelProgress& level);
    Task ProgressFillUpdate();
    void ShowProgress(float value) const;

    Handle<Text> levelNum = Widget<Text>("levelNum");
    Handle<Text> levelProgressText = Widget<Text>("levelProgressText");
    Handle<ProgressBar> progressFill = Widget<ProgressBar>("progress");
    int solved = 0;
    int total = 0;
};

} // namespace pennaro
