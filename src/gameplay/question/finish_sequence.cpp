/*
 * Plays what follows a solve: confetti and a flying star, the bar that fills towards the next
 * prize, the prize if one is due, and the button to go on. Play fixes the prize progress and
 * starts Run, which ends in NextClickUI directly or, with a prize, through the signals of
 * prizeOffer. SkipAnimationButton jumps to the same end states, and OnHidden clears the widgets
 * for the next time. The screen stays blocked until AllowTaps.
 */
#include "gameplay/question/finish_sequence.h"

#include "data/content_queries.h"
#include "data/deferred.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/save/save_manager.h"
#include "engine/animation/tween.h"
#include "gameplay/question/gameplay.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {
namespace {

constexpr float kControlsFade = 0.3f;
constexpr float kStarFlies = 1.5f;
constexpr float kBarAppears = 0.3f;
constexpr float kBarFills = 1;
constexpr float kFullBarShines = 1;
constexpr float kCoinsFly = 1;
constexpr float kRatingStripDelay = 0.5f;
constexpr float kRatingDialogStays = 2.5f;

int QuestionsSolved()
{
    return Utilities::GetCurrentDataBase()->questionSolved;
}

bool MayShowRatingStrip()
{
    return !GameData::Instance().isRateUs && QuestionsSolved() >= FireStoreData::Instance().ratingDialogQuestions &&
           MainMenuController::instance->canOpenRateUsGamePlay;
}

void OpenDueDialogs()
{
    if (!GameData::Instance().isRateUs &&
        IsRatingDialogDue(QuestionsSolved(), FireStoreData::Instance().ratingDialogQuestions))
        PopUpManager::Instance->OpenRateUs(kRatingDialogStays);
    // Takes the flag as it reads it, so a new level is announced once and OnHidden finds nothing
    // left to do.
    if (std::exchange(MainMenuController::instance->isNewLevelOpen, false))
        PopUpManager::Instance->OpenNewLevelOpen();
}

} // namespace

FinishSequence::FinishSequence(Binding& binding) : Component(binding)
{
    OnClick("imageToSkip", &FinishSequence::SkipAnimationButton);
    prizeOffer->choiceOffered.Connect(*this, [this] { AllowTaps(); });
    // The way on appears one second after the prize is taken, while the coins fly.
    prizeOffer->taken.Connect(*this,
                              [this] { StartTask(Utilities::WaitFunction(kCoinsFly, [this] { NextClickUI(); })); });
}

void FinishSequence::Play(const LevelProgress* lockedLevel)
{
    toUnlockObject->ShowFor(lockedLevel);
    // Counts the solves as they stand now, so the solve must be booked before Play.
    prize = PrizeProgressAt(QuestionsSolved(), FireStoreData::Instance().prizeInterval);
    if (prize.isDue) {
        SaveManager::Instance->SaveData();
        prizeOffer->DrawPrize();
    }
    StartTask(Run());
}

void FinishSequence::ShowSolved() const
{
    back->Show();
    rateUsBack->SetActive(MayShowRatingStrip());
}

Task FinishSequence::Run()
{
    const PictureFrame& picture = *Gameplay::Instance->picture;
    confetti->Show();
    co_await Seconds(kControlsFade);
    FinishLevel1();
    // Without a prize, the way on appears after about 0.3 + 1.5 + 0.3 + 1 = 3.1 seconds.
    co_await Seconds(kStarFlies);
    picture.ImageShine->Hide();
    confetti->Hide();
    co_await FinishLevel3();
    picture.shareLink->Show();
    if (prize.isDue)
        co_await PresentProgressFull();
    else
        NextClickUI();
}

void FinishSequence::FinishLevel1() const
{
    MainMenuController::instance->FlyStar(*finishLevelTransform);
    Gameplay::Instance->picture->ImageShine->Show();
    // Shown only now, so a skip cannot come before the star has been sent off.
    imageToSkip->Show();
}

Task FinishSequence::FinishLevel3()
{
    const TweenStep fill = [this](float progress) { presentFill->SetShare(Lerp(prize.before, prize.after, progress)); };
    // Sets the old share before the bar is seen, or it would first appear as it was last left.
    // From 0.4 to 0.6, for example, it stands at 0.5 halfway.
    fill(0);
    present->node.Show();
    co_await Seconds(kBarAppears);
    co_await Tween(kBarFills, Easing::smoothstep, fill);
}

Task FinishSequence::PresentProgressFull()
{
    presentShine->Show();
    co_await Seconds(kFullBarShines);
    present->FadeOut();
    co_await prizeOffer->Reveal();
}

void FinishSequence::SkipAnimationButton()
{
    const Gameplay& screen = *Gameplay::Instance;
    // Comes first, so that a waiting Run cannot wake later and show its steps over the end state.
    StopAllTasks();
    confetti->Hide();
    screen.picture->ImageShine->Hide();
    screen.picture->shareLink->Show();
    screen.header->SkipToEnd();
    if (prize.isDue) {
        present->node.Hide();
        // Taps stay blocked here until the offer emits choiceOffered; NextClickUI follows once the
        // prize is taken.
        prizeOffer->SkipToChoice();
    } else {
        present->ShowAtOnce();
        presentFill->SetShare(prize.after);
        NextClickUI();
    }
}

void FinishSequence::AllowTaps() const
{
    // Also ends skipping. Once a choice is offered, no skip can stop the task that waits for the
    // coins.
    imageToSkip->Hide();
    Gameplay::Instance->imageBlock->Hide();
}

void FinishSequence::NextClickUI()
{
    AllowTaps();
    next->Show();
    if (prize.isDue && MayShowRatingStrip())
        StartTask(Utilities::WaitFunction(kRatingStripDelay, [this] { rateUsNext->Show(); }));
    OpenDueDialogs();
}

void FinishSequence::OnHidden()
{
    // Puts away whatever stage was reached, since the player may leave at any point of the
    // sequence.
    for (const auto& widget : {confetti, presentShine, next, back, rateUsNext, rateUsBack, imageToSkip})
        widget->Hide();
    present->node.Hide();
    // A level that opened without its dialog is not announced later.
    if (const auto& menu = MainMenuController::instance; menu && std::exchange(menu->isNewLevelOpen, false))
        menu->CheckNextUnlockedLevel();
}

} // namespace pennaro
