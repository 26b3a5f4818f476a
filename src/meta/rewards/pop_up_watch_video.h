#pragma once

#include "engine/animation/animator.h"
#include "meta/rewards/video_ladder.h"
#include "meta/rewards/watch_video_bar.h"
#include "shell/dialogs/pop_up.h"
#include "shell/widgets/fade_in_and_out.h"

namespace pennaro {

/// The ladder's dialog: coins for every rewarded video, and a present at the end of each tier.
class PopUpWatchVideo : public PopUp {
public:
    explicit PopUpWatchVideo(Binding& binding);

protected:
    void OnFirstShown() override;

private:
    void ShowPosition() const;
    void BubbleActive();
    void WatchClick(Button& button);
    /// The video pays even when its dialog has gone.
    static void OnRewardedAdFromVideo(const Handle<PopUpWatchVideo>& dialog);
    void OnRewardedAdsFail();
    Task CountIn(LadderPosition from);

    Handle<TierBar> bar = Widget<TierBar>("bar");
    Handle<Node> blockImage = Widget("blockImage");
    Handle<FadeInAndOut> bubble = Widget<FadeInAndOut>("bubble");
    Handle<Text> bubbleCoinText = Widget<Text>("bubble/coinText");
    Handle<Text> bubbleHintText = Widget<Text>("bubble/hintText");
    Handle<Animator> presentPos = Widget<Animator>("present");
    Handle<Text> watch_video_description = Widget<Text>("description");
    bool isFirstBubbleActive = false;
};

} // namespace pennaro
