#pragma once

#include "gameplay/hearts/question_hearts.h"
#include "gameplay/letters/letter_board.h"
#include "gameplay/paint/paint_board.h"
#include "gameplay/question/bottom_bar.h"
#include "gameplay/question/finish_sequence.h"
#include "gameplay/question/level_header.h"
#include "gameplay/question/picture_frame.h"

namespace pennaro {

/// The question screen. Each time it is shown it picks one question, of a level or of the champions run, and hands it
/// to a board; it stands between that board, the controls round it, the hearts and the finish sequence.
class Gameplay : public Component {
public:
    explicit Gameplay(Binding& binding);

    static inline Handle<Gameplay> Instance;

    void OnLetterClick(Letter& letter);
    void HintHandle() const { bottomBar->HintHandle(); }
    /// The board has been solved.
    void FinishLevel();

    /// The guard of every tap that changes the board.
    bool EnoughLife() const { return hearts->EnoughLife(); }

    // They stay valid after the screen is hidden, and when the day change drops their run.
    LevelRef levelProgress;
    QuestionRef questionProgress;
    /// In the interface language; empty while the screen is hidden.
    std::string currentAnswer;
    bool isChampionNow = false;

    const Handle<LevelHeader> header = Widget<LevelHeader>("header");
    const Handle<PictureFrame> picture = Widget<PictureFrame>("picture");
    const Handle<BottomBar> bottomBar = Widget<BottomBar>("bottomBar");
    const Handle<QuestionHearts> hearts = Widget<QuestionHearts>("hearts");
    /// Keeps every tap from the screen.
    const Handle<Node> imageBlock = Widget("imageBlock");

protected:
    void OnShown() override;
    void OnFirstShown() override;
    void OnHidden() override;

private:
    void PickLevelQuestion();
    bool PickChampionQuestion();
    void InitLevel();
    void StartBoard();

    void StepBack();
    void RemoveAllSelections();
    void Hint();
    void NextClick();
    void ShareClick();
    void AskAFriendClick();
    static void LuckyWheelClick();
    static void LeaveForLevelList();

    Handle<LetterBoard> letterBoard = Widget<LetterBoard>("letterBoard");
    Handle<PaintBoard> paintBoard = Widget<PaintBoard>("paintBoard");
    Handle<FinishSequence> finish = Widget<FinishSequence>("finish");
    Handle<FadeInAndOut> bottomCanvasGroup = Widget<FadeInAndOut>("bottomBar");
    /// The lucky wheel and the video.
    Handle<FadeInAndOut> sideButtons = Widget<FadeInAndOut>("sideButtons");
    Handle<Node> askAFriendScreen = Widget("askAFriendScreen");
    /// The one in play.
    Handle<Board> board;
    ChampionRef championRun;
};

} // namespace pennaro
