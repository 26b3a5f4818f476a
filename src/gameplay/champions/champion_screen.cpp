/*
 * Shows one of three looks, chosen by the star lock and by whether a run is stored: locked, open
 * for entry, or done with a countdown to the next UTC midnight. Each showing settles a finished
 * run's prize before choosing the look, since that step may remove the run. The free entry, the
 * purchase and the video all end alike, with DrawRun replacing the stored run and PlayRun opening
 * it.
 */
#include "gameplay/champions/champion_screen.h"

#include "data/content_queries.h"
#include "data/deferred.h"
#include "data/fire_store_data.h"
#include "gameplay/champions/champion_run.h"
#include "localisation/languagecontroller.h"
#include "services/ads/ads_manager.h"
#include "shell/clock/countdown_text.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

#include <utility>

namespace pennaro {

ChampionScreen::ChampionScreen(Binding& binding) : Component(binding)
{
    // The buy button is left out because BuyButton plays its own sound, and only once the coins
    // are spent.
    for (const auto* button : {"keepPlaying", "enter", "video"})
        OnClick(button, MainMenuController::SoundClick);
    OnClick("keepPlaying", [] { MainMenuController::instance->BackClick(); });
    OnClick("enter", EnterClick);
    OnClick("buy", BuyButton);
    OnClick("video", &ChampionScreen::Video);
}

void ChampionScreen::OnShown()
{
    if (!Champions::IsLocked())
        OfferPrize();
    ShowLook();
    ShowTexts();
}

void ChampionScreen::OnFirstShown()
{
    // The whole look, not only the countdown: an answer that brings a new day has dropped the run.
    GameHelper::instance->takeInternetTime.Connect(*this, &ChampionScreen::ShowLook);
}

void ChampionScreen::OfferPrize()
{
    const ChampionRef run = Champions::CurrentRun();
    // The exchange clears the flag while reading it, so showing the screen again does not offer
    // the same prize twice.
    if (!run || !std::exchange(run->needsToTakePrize, false))
        return;
    // A run won by a video ends without the completion pop-up.
    if (!std::exchange(run->isFromVideo, false))
        PopUpManager::Instance->OpenLevelCompleted();
    // A run that was finished after midnight must not stand in the way of today's free one.
    GameHelper::CheckDeleteChampion();
}

void ChampionScreen::ShowLook()
{
    const bool isLocked = Champions::IsLocked();
    // The presence of a run is enough here; its progress is not examined.
    const bool isDone = !isLocked && Champions::CurrentRun();
    lockScreen->SetActive(isLocked);
    enterScreen->SetActive(!isLocked && !isDone);
    doneScreen->SetActive(isDone);
    isTimerOn = isDone;
    if (isDone)
        TakeInternetTime();
}

void ChampionScreen::ShowTexts() const
{
    namespace Texts = Languagecontroller;
    const FireStoreData& settings = FireStoreData::Instance();
    starsToUnlockChampionText->SetText(std::to_string(Utilities::GetStarsAmountToFinish()));
    buyAmontText->SetText(std::to_string(settings.championsQuizExtraQuestionsPrice));
    Texts::LocalizeWithNumberMiddle(*champions_quiz_unlock_description, Texts::champions_quiz_unlock_description, "",
                                    settings.championsQuizQuestionsAmount);
    Texts::LocalizeWithNumberMiddle(*champions_quiz_complete_info, Texts::champions_quiz_complete_info, "",
                                    settings.championsQuizExtraQuestionsAmount);
    Texts::LocalizeWithSuffix(*champions_quiz_complete_or_watch_video, Texts::champions_quiz_complete_or_watch_video);
}

void ChampionScreen::TakeInternetTime()
{
    currentTime = GameHelper::instance->InternetNow();
    // Both values come from one reading of the clock. Until the next reading OnFrame only adds
    // seconds to currentTime, while endDay stays put.
    endDay = NextUtcMidnight(currentTime);
    ShowTimeLeft();
}

void ChampionScreen::ShowTimeLeft() const
{
    timer->SetText(HoursMinutesAndSeconds(endDay - currentTime));
}

void ChampionScreen::OnFrame(float seconds)
{
    if (!isTimerOn || !oneSec.Tick(seconds))
        return;
    // With one second left the increment makes both values equal and the day ends, so this path
    // does not show a zero.
    if (++currentTime >= endDay)
        EndDay();
    else
        ShowTimeLeft();
}

void ChampionScreen::EndDay()
{
    // Cleared first so that later frames cannot end the same day again.
    isTimerOn = false;
    MainMenuController::instance->BackClick();
    Champions::CurrentRun() = nullptr;
    // The day must change in the records now, or the next answer of the time service would drop tomorrow's run too.
    GameHelper::instance->GetInternetTime();
}

void ChampionScreen::EnterClick()
{
    Champions::DrawRun(FireStoreData::Instance().championsQuizQuestionsAmount);
    Champions::PlayRun();
}

void ChampionScreen::BuyButton()
{
    const FireStoreData& settings = FireStoreData::Instance();
    // Payment comes before the draw: a refused purchase leaves the stored run as it was.
    if (!MainMenuController::instance->SpendCoinsOrOpenStore(settings.championsQuizExtraQuestionsPrice))
        return;
    SoundController::Play("social_media_reward");
    Champions::DrawRun(settings.championsQuizExtraQuestionsAmount);
    Champions::PlayRun();
}

void ChampionScreen::Video()
{
    AdsManager::ShowRewardedAd(WhileAlive(*this, OnRewardedAdFromVideo));
    Utilities::DisableButtonAfterClick(videoButton);
}

void ChampionScreen::OnRewardedAdFromVideo()
{
    // A run of a single question. OfferPrize reads the mark later, when the finished run returns
    // to this screen.
    Champions::DrawRun(1).isFromVideo = true;
    Champions::PlayRun();
}

} // namespace pennaro
