/*
 * Runs a question from the moment it is picked to the moment its solve is booked. Each showing
 * picks a question, points the header, hearts and picture at it and starts one of two boards. Taps
 * on the controls pass the life guard before they reach that board. When the board is solved, the
 * result is booked first and celebrated afterwards. Going on to the next question means asking the
 * menu for this same screen again, which picks afresh.
 */
#include "gameplay/question/gameplay.h"

#include "data/content_queries.h"
#include "data/game_data.h"
#include "gameplay/question/booking.h"
#include "gameplay/question/sharing.h"
#include "localisation/languagecontroller.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {

Gameplay::Gameplay(Binding& binding) : Component(binding)
{
    Instance = this;
    // This adds only the sound. PrizeOffer registers what the claim and no-thanks buttons do, and
    // shareLink is left out because ShareAnswer plays the click itself.
    for (const auto* button : {"stepBack", "removeAllSelection", "hint", "videoHint", "askAFriend", "wheelButton",
                               "nextButton", "backButton", "claimButton", "noThanksButton"})
        OnClick(button, MainMenuController::SoundClick);
    OnClick("stepBack", &Gameplay::StepBack);
    OnClick("removeAllSelection", &Gameplay::RemoveAllSelections);
    OnClick("hint", &Gameplay::Hint);
    OnClick("askAFriend", &Gameplay::AskAFriendClick);
    OnClick("shareLink", &Gameplay::ShareClick);
    OnClick("nextButton", &Gameplay::NextClick);
    OnClick("wheelButton", LuckyWheelClick);
    OnClick("backButton", [] { MainMenuController::instance->BackClick(); });
}

void Gameplay::OnFirstShown()
{
    // Connected at the first showing and not in OnShown, which would add another connection every
    // time.
    MainMenuController::instance->hintsChanged.Connect(*this, [this] { HintHandle(); });
}

void Gameplay::OnShown()
{
    // Copied for the length of the showing, because LeaveForLevelList resets the menu's flag.
    isChampionNow = MainMenuController::instance->isChampionEnter;
    if (!isChampionNow)
        PickLevelQuestion();
    else if (!PickChampionQuestion())
        return LeaveForLevelList();
    InitLevel();
}

void Gameplay::PickLevelQuestion()
{
    const MainMenuController& menu = *MainMenuController::instance;
    levelProgress =
        Utilities::GetCurrentDataBase()->levelProgresses.at(static_cast<std::size_t>(menu.currentLevelIndex));
    questionProgress = levelProgress->levels.at(static_cast<std::size_t>(menu.currentCelebIndex));
    header->ShowLevel(*levelProgress);
}

/// The day may have changed, and taken the run with it, since the player asked for this screen.
bool Gameplay::PickChampionQuestion()
{
    championRun = Utilities::GetCurrentDataBase()->championObject;
    // A missing run is treated like a run with nothing left to solve; the null test has to come
    // before the dereference.
    const auto index = championRun ? NextUnsolved(*championRun->levelProgress, 0) : std::nullopt;
    if (!index)
        return false;
    levelProgress = championRun->levelProgress;
    questionProgress = levelProgress->levels[static_cast<std::size_t>(*index)];
    header->ShowChampionRun(*levelProgress);
    return true;
}

void Gameplay::InitLevel()
{
    const bool isSolved = questionProgress->isDone;
    MainMenuController::instance->currentQuestion = questionProgress;
    currentAnswer = Languagecontroller::ContentText(questionProgress->answers);
    hearts->Start(questionProgress, isChampionNow ? levelProgress : nullptr);
    HintHandle();
    bottomBar->node.SetActive(!isSolved);
    sideButtons->node.SetActive(!isSolved && questionProgress->category != CategoryFlags::paint);

    StartBoard();
    // A solved question still gets its picture and board, but the controls and hearts are hidden
    // and sharing is offered at once.
    if (isSolved) {
        hearts->HideWidget();
        picture->shareLink->Show();
        finish->ShowSolved();
    }
}

// Afterwards the undo, clear and hint buttons work through the common Board handle and need not
// know which kind is in play. The choice here has to agree with the picture's layout, since a
// painting brings its own canvas.
void Gameplay::StartBoard()
{
    if (questionProgress->category == CategoryFlags::paint) {
        picture->SurroundPainting(*questionProgress, *paintBoard->canvas);
        board = paintBoard;
    } else {
        picture->ShowPicture(*questionProgress);
        board = letterBoard;
    }
    board->Start(questionProgress);
}

void Gameplay::OnHidden()
{
    // The handle is emptied before the teardown, so hiding twice, or hiding a showing that never
    // started a board, tears nothing down.
    if (const Handle<Board> played = std::exchange(board, {}))
        played->TearDown();
    imageBlock->Hide();
    currentAnswer.clear();
}

void Gameplay::OnLetterClick(Letter& letter)
{
    if (EnoughLife())
        letterBoard->OnLetterClick(letter);
}

void Gameplay::StepBack()
{
    if (EnoughLife())
        board->Undo();
}

void Gameplay::RemoveAllSelections()
{
    if (EnoughLife())
        board->Clear();
}

void Gameplay::Hint()
{
    // The order matters: payment comes last, so a tap without lives or on a board that can take no
    // hint costs nothing.
    if (!EnoughLife() || !board->CanHint() || !BottomBar::PayForHint())
        return;
    board->Hint();
    HintHandle();
}

void Gameplay::FinishLevel()
{
    ThePlatform().Vibration().Play(HapticPreset::success);
    SoundController::Play("correct");
    imageBlock->Show();
    // championRun is not null here, because a champion showing goes on only if
    // PickChampionQuestion found a run.
    if (isChampionNow)
        BookChampionSolve(*championRun, *questionProgress, currentAnswer);
    else
        BookLevelSolve(*levelProgress, *questionProgress, currentAnswer);

    hearts->FadeOutWidget();
    sideButtons->FadeOut();
    bottomCanvasGroup->FadeOut();
    header->CountSolve();
    finish->Play(isChampionNow ? nullptr : MainMenuController::instance->nextUnlockedLevel.get());
}

void Gameplay::NextClick()
{
    // The run is searched from its start, so a question left unsolved earlier comes up again. In a
    // level, a levelCompleted of -1 means play goes on, and any other value leads back to the
    // list.
    const bool hasMore =
        isChampionNow ? NextUnsolved(*levelProgress, 0).has_value() : GameData::Instance().levelCompleted == -1;
    if (hasMore)
        MainMenuController::instance->GoToScreen(Screens::gamePlay);
    else
        LeaveForLevelList();
}

void Gameplay::LeaveForLevelList()
{
    MainMenuController::instance->isChampionEnter = false;
    MainMenuController::instance->GoToScreen(Screens::levels);
}

void Gameplay::LuckyWheelClick()
{
    MainMenuController::instance->GoToScreen(Screens::luckyWheel);
}

void Gameplay::ShareClick()
{
    // Paintings share the English answer without a picture. For the others nothing happens until
    // the sprite has loaded.
    if (questionProgress->category == CategoryFlags::paint)
        ShareAnswer(questionProgress->answers.ValueOr("en"), nullptr);
    else if (picture->CurrentSprite())
        ShareAnswer(currentAnswer, picture->CurrentSprite());
}

void Gameplay::AskAFriendClick()
{
    StartTask(AskAFriend(askAFriendScreen));
}

} // namespace pennaro
