#pragma once

#include "engine/widgets/text.h"
#include "shell/widgets/progress_bar.h"

namespace pennaro {

/// The home screen's card of the champions quiz: the stars it needs, an invitation, or the run's progress.
class ChampionButton : public Component {
public:
    explicit ChampionButton(Binding& binding);

protected:
    void OnShown() override { InitButton(); }
    void OnFirstShown() override;

private:
    void InitButton();
    void ShowState() const;
    static void ButtonClick();

    Handle<Node> starBG = Widget("starBG");
    Handle<ProgressBar> progressFill = Widget<ProgressBar>("starBG");
    Handle<Text> starsToUnlockChampionText = Widget<Text>("amount");
    Handle<Node> EnterText = Widget("enter");
};

} // namespace pennaro
