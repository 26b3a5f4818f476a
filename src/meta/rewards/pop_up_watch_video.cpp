/*
 * Runs the dialog where a player watches videos to climb the ladder. A finished video is credited
 * first, in a static callback that holds a handle and not the dialog itself. The screen then
 * catches up, through a one-second count-in if the dialog is still open, or at once if it is not.
 * A failed request closes the dialog and opens a new one.
 */
#include "meta/rewards/pop_up_watch_video.h"

#include "data/deferred.h"
#include "engine/animation/tween.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/events_manager.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

constexpr float kBubbleSeconds = 2;
constexpr float kCountInSeconds = 1;

/// Brings the screen up to date with a video that has been credited.
void RevealPrize(LadderPosition watchedAt, const Node* present)
{
    // The position is the one before the video, so at 2 of 3 the prize coins fly, and at 1 of 3
    // they do not.
    if (watchedAt.IsOneVideoFromPrize())
        MainMenuController::instance->FlyCoins(watchedAt.PrizeCoins(), present);
    MainMenuController::instance->hintsChanged.Emit();
}

} // namespace

PopUpWatchVideo::PopUpWatchVideo(Binding& binding) : PopUp(binding)
{
    OnClick("present", &PopUpWatchVideo::BubbleActive);
    OnClick("watch", [this, button = Widget<Button>("watch")] { WatchClick(*button); });
}

void PopUpWatchVideo::OnFirstShown()
{
    Languagecontroller::LocalizeWithSuffix(*watch_video_description, Languagecontroller::watch_video_description);
    ShowPosition();
    BubbleActive();
    StartTask(RefreshLadderAtMidnights([this] { ShowPosition(); }));
}

void PopUpWatchVideo::ShowPosition() const
{
    const LadderPosition position = CurrentLadderPosition();
    bar->ShowVideos(static_cast<float>(position.currentAmount), position.currentAmountPrize);
    bubbleCoinText->SetText("+" + std::to_string(position.PrizeCoins()));
    bubbleHintText->SetText("+" + std::to_string(position.PrizeHints()));
}

void PopUpWatchVideo::BubbleActive()
{
    // A tap while the bubble is up does nothing, so its timers do not pile up.
    if (bubble->IsShown())
        return;
    // The call from OnFirstShown finds the flag false and stays silent; later calls come from taps
    // and click.
    if (std::exchange(isFirstBubbleActive, true))
        SoundController::Play("click");
    bubble->node.Show();
    StartTask(Utilities::WaitFunction(kBubbleSeconds, [this] { bubble->FadeOut(AfterFade::switchOff); }));
}

void PopUpWatchVideo::WatchClick(Button& button)
{
    // The success callback must run without the dialog, so it takes a handle. The failure callback
    // uses the dialog directly and is therefore tied to its life.
    AdsManager::ShowRewardedAd([dialog = Handle(this)] { OnRewardedAdFromVideo(dialog); },
                               WhileAlive(*this, [this] { OnRewardedAdsFail(); }));
    Utilities::DisableButtonAfterClick(button);
}

/// The new dialog waits behind the notice that there is no video.
void PopUpWatchVideo::OnRewardedAdsFail()
{
    if (IsClosing())
        return;
    ClosePopUp();
    PopUpManager::Instance->OpenWatchVideo();
}

void PopUpWatchVideo::OnRewardedAdFromVideo(const Handle<PopUpWatchVideo>& dialog)
{
    EventsManager::LogEventRewardedFinish("video_popup");
    // Credited before the menu is looked for, so the video pays even when there is no menu to show
    // it.
    const LadderPosition watchedAt = CreditLadderVideo();
    if (!MainMenuController::instance)
        return;
    SoundController::Play("reward");
    MainMenuController::instance->FlyCoins(kCoinsPerVideo);
    if (dialog && !dialog->IsClosing())
        dialog->StartTask(dialog->CountIn(watchedAt));
    else
        RevealPrize(watchedAt, nullptr);
}

Task PopUpWatchVideo::CountIn(LadderPosition from)
{
    blockImage->Show();
    // From 2 of 3 the fill moves towards 3, while the text stays at 2/3 until the progress reaches
    // 1.
    const TweenStep advance = [this, from](float progress) {
        bar->ShowVideos(static_cast<float>(from.currentAmount) + progress, from.currentAmountPrize);
    };
    co_await Tween(kCountInSeconds, Easing::smoothstep, advance);
    if (from.IsOneVideoFromPrize())
        presentPos->SetTrigger("open");
    RevealPrize(from, &presentPos->node);
    // Reads the stored count again, which moves a finished tier on: the bar goes from 3/3 to 0/5.
    ShowPosition();
    blockImage->Hide();
}

} // namespace pennaro
