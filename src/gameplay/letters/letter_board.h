#pragma once

#include "gameplay/letters/letter_keyboard.h"
#include "gameplay/letters/tile_rows.h"
#include "gameplay/question/board.h"
#include "shell/widgets/fade_in_and_out.h"

namespace pennaro {

/// Letter mode: moves the letters between the keyboard and the tiles, and judges each full try. Every move is written
/// to the question's record at once, so that it resumes where it was left.
class LetterBoard : public Board {
public:
    using Board::Board;

    void Start(QuestionRef shownQuestion) override;
    void Undo() override;
    void Clear() override;
    bool CanHint() const override;
    void Hint() override;
    void TearDown() override;

    void OnLetterClick(Letter& letter);

    /// Keeps the keyboard midway between the tiles and the bottom bar.
    void Arrange() override;

private:
    using Letters = std::vector<Handle<Letter>>;

    void LoadGameData();
    void RestoreTile(std::size_t tile);

    void Place(Letter& letter, std::size_t tile) const;
    void TakeOffRecord(Letter& letter) const;
    void EmptyTile(std::size_t tile) const;
    void Mark(Letter& letter, ColorLetterState color) const;
    /// The letters in the tiles that are not green, from the last tile to the first.
    Letters LooseLetters() const;
    void ActiveStepButtons() const;

    void JudgeIfFull();
    void Celebrate() const;
    Task WaitBeforeAnswer(Letters lettersToKeyboardList);

    std::vector<std::size_t> OpenTiles() const;
    Letter& HintFewLetterLogic(std::size_t randomIndex) const;

    Handle<TileRows> tiles = Widget<TileRows>("tiles");
    Handle<Animator> tilesAnimator = Widget<Animator>("tiles");
    Handle<LetterKeyboard> keyboard = Widget<LetterKeyboard>("keyboard");
    Handle<FadeInAndOut> keyboardFade = Widget<FadeInAndOut>("keyboard");
    QuestionRef question;
};

} // namespace pennaro
