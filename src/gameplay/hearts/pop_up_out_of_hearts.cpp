/*
 * Shows a countdown to the next heart beside two ways to get hearts sooner, and closes itself at
 * zero. The countdown is a copy taken from the question's life timer and grants nothing itself.
 * Purchase and video both go through the question's hearts, which also redraw the gauge.
 */
#include "gameplay/hearts/pop_up_out_of_hearts.h"

#include "data/deferred.h"
#include "engine/core/log.h"
#include "gameplay/question/gameplay.h"
#include "localisation/languagecontroller.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/events_manager.h"
#include "shell/clock/countdown_text.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {

PopUpOutOfHearts::PopUpOutOfHearts(Binding& binding) : PopUp(binding)
{
    OnClick("refill", &PopUpOutOfHearts::RefillHearts);
    OnClick("video", [this, button = Widget<Button>("video")] { Get1Heart(button); });
    Languagecontroller::LocalizeWithSuffix(*Widget<Text>("video/label"),
                                           Languagecontroller::out_of_hearts_video_button);
}

void PopUpOutOfHearts::OnFirstShown()
{
    time = Gameplay::Instance->hearts->SecondsToNextHeart();
    hearthTimer->SetText(MinutesAndSeconds(time));
    refillCostText->SetText(std::to_string(refillCost));
}

void PopUpOutOfHearts::OnFrame(float seconds)
{
    // Offline the ticker is not even asked, so the displayed time stands still.
    if (GameHelper::instance->internetState == InternetState::noInternet || !oneSec.Tick(seconds))
        return;
    // Decremented before it is shown: from 1 the text goes to zero and the dialog closes in the
    // same tick.
    hearthTimer->SetText(MinutesAndSeconds(--time));
    if (time <= 0)
        ClosePopUp();
}

void PopUpOutOfHearts::OnClosing()
{
    // EnoughLife raises this flag when it opens the dialog; left raised, it would keep the dialog
    // from opening again.
    MainMenuController::instance->isOutOfHeartsOpen = false;
}

void PopUpOutOfHearts::RefillHearts()
{
    // A failed payment gives no hearts, yet the dialog closes either way.
    if (MainMenuController::instance->SpendCoinsOrOpenStore(refillCost))
        Gameplay::Instance->hearts->Refill();
    ClosePopUp();
}

void PopUpOutOfHearts::Get1Heart(Handle<Button> button)
{
    // The reward handler carries only a handle, since it must work after the dialog is gone. The
    // other callback uses this dialog directly and is therefore tied to its life.
    AdsManager::ShowRewardedAd([dialog = Handle<PopUp>(this)] { OnRewardedAdFromVideo(dialog); },
                               WhileAlive(*this, [this] { ClosePopUp(); }));
    Utilities::DisableButtonAfterClick(button);
}

void PopUpOutOfHearts::OnRewardedAdFromVideo(Handle<PopUp> dialog)
{
    EventsManager::LogEventRewardedFinish("heart_popup");
    if (Gameplay::Instance) {
        Gameplay::Instance->hearts->GainHeart();
        SoundController::Play("reward");
    } else {
        Log::Warning("Gameplay.Instance is null during OnRewardedAdFromVideo");
    }
    // Tested because the dialog may have gone while the video played.
    if (dialog)
        dialog->ClosePopUp();
}

} // namespace pennaro
