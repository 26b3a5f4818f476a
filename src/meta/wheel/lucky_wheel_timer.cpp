/*
 * Keeps the countdown to the next free spin. TakeInternetTime decides afresh whether to offer the
 * spin, show the missing connection or start counting, and OnFrame then counts by itself until the
 * next refresh.
 */
#include "meta/wheel/lucky_wheel_timer.h"

#include "data/deferred.h"
#include "data/game_data.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"
#include "meta/wheel/free_spin.h"
#include "shell/clock/countdown_text.h"
#include "shell/game_helper.h"

namespace pennaro {

void LuckyWheelTimer::OnShown()
{
    // Stops the previous count until the deferred refresh has read the clocks again.
    isTimerOn = false;
    StartTask(Utilities::WaitFrameFunction([this] { TakeInternetTime(); }));
}

void LuckyWheelTimer::OnFirstShown()
{
    // Connected on the first showing only, as later ones would add further connections.
    GameHelper::instance->takeInternetTime.Connect(*this, &LuckyWheelTimer::TakeInternetTime);
}

void LuckyWheelTimer::TakeInternetTime()
{
    if (GameData::Instance().isSpinAvailable) {
        OfferSpin();
    } else if (GameHelper::instance->internetState == InternetState::noInternet) {
        isTimerOn = false;
        Languagecontroller::Localize(*timer, Languagecontroller::no_internet_title);
    } else {
        isTimerOn = true;
        remainingSeconds = FreeSpin::SecondsUntilNext();
        oneSec = {};
        timer->SetRightToLeft(false);
        ShowTimeOrOfferSpin();
    }
}

void LuckyWheelTimer::OnFrame(float seconds)
{
    if (!isTimerOn || !oneSec.Tick(seconds))
        return;
    --remainingSeconds;
    ShowTimeOrOfferSpin();
}

void LuckyWheelTimer::ShowTimeOrOfferSpin()
{
    if (remainingSeconds > 0)
        timer->SetText(HoursMinutesAndSeconds(remainingSeconds));
    else
        OfferSpin();
}

void LuckyWheelTimer::OfferSpin()
{
    // The flag in the record is set before the signal because listeners read it to update their
    // buttons and badges.
    isTimerOn = false;
    timer->SetText("");
    GameData::Instance().isSpinAvailable = true;
    getSpin.Emit();
}

} // namespace pennaro
