/*
 * Counts currentTime up towards a target, one second per tick, and reads the clocks again when the
 * two meet. TakeInternetTime serves the start, a new internet time and a reached target alike: it
 * stops, reports a missing connection, or grants what is due and counts on. Hearts are written to
 * the shared question, and heartsChanged lets its owner redraw.
 */
#include "gameplay/hearts/life_timer_controller.h"

#include "data/device_clock.h"
#include "data/fire_store_data.h"
#include "data/hearts.h"
#include "localisation/languagecontroller.h"
#include "shell/clock/countdown_text.h"
#include "shell/game_helper.h"

namespace pennaro {

void LifeTimerController::OnFirstShown()
{
    GameHelper::instance->takeInternetTime.Connect(*this, &LifeTimerController::TakeInternetTime);
}

void LifeTimerController::TakeInternetTime()
{
    // A heart just lost from a full count has no target until the wrong answer has played out.
    if (!questionProgress || !AwaitsHeart(*questionProgress))
        return;
    if (HasFullHearts(*questionProgress))
        return StopAtFullHearts();
    if (GameHelper::instance->internetState == InternetState::noInternet)
        return NoInternet();

    ReadClock();
    // Several hearts may have come due since the last reading; CatchUpHearts settles them and
    // hands back the next target.
    if (currentTime >= lifeHoursInterval) {
        const int period = FireStoreData::Instance().minToHeartsRefill;
        lifeHoursInterval = CatchUpHearts(*questionProgress, currentTime, lifeHoursInterval, period);
        heartsChanged.Emit();
    }
    // Checked again because catching up may have just filled the count.
    isTimerOn = !HasFullHearts(*questionProgress);
    ShowTime();
}

void LifeTimerController::ReadClock()
{
    const GameHelper& helper = *GameHelper::instance;
    // Time and target must come from the same clock, or their difference would mean nothing. A
    // zero internet target means none was recorded, so the device pair is used.
    const bool byInternet = helper.internetState == InternetState::yesApi && questionProgress->timeNextLifeURL != 0;
    currentTime = byInternet ? helper.InternetNow() : Utilities::GetDateTimeNow().unixSeconds;
    lifeHoursInterval = byInternet ? questionProgress->timeNextLifeURL : questionProgress->timeNextLifeLocal;
}

void LifeTimerController::OnFrame(float seconds)
{
    if (!isTimerOn)
        return;
    // A refill elsewhere can fill the shared question between two frames.
    if (HasFullHearts(*questionProgress))
        return StopAtFullHearts();
    if (!oneSec.Tick(seconds))
        return;
    ++currentTime;
    ShowTime();
    if (currentTime >= lifeHoursInterval)
        TakeInternetTime();
}

void LifeTimerController::StopAtFullHearts()
{
    isTimerOn = false;
    FillHearts(*questionProgress);
    heartsChanged.Emit();
}

void LifeTimerController::ShowTime() const
{
    // NoInternet leaves a localised text with automatic sizing in this widget, so the layout for
    // digits is set again each time.
    timer->SetRightToLeft(false);
    timer->SetAutoSize(false);
    timer->SetFontSize(fontSize);
    timer->SetText(MinutesAndSeconds(GetTime()));
}

void LifeTimerController::NoInternet()
{
    isTimerOn = false;
    timer->SetAutoSize(true);
    Languagecontroller::Localize(*timer, Languagecontroller::no_internet_title);
}

} // namespace pennaro
