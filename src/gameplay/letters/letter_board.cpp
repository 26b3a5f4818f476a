/*
 * Plays a question by moving keys between keyboard and tiles, and keeps the stored record in step
 * with them. Start makes the record usable, builds tiles and keys from it and puts the letters
 * back where they stood. Taps, undo, clear and hints then pass through Place, TakeOffRecord and
 * Mark, which change the keys and the record together. A full try is judged at once: it either
 * finishes the level or costs a heart and sends the letters that are not green home after a pause.
 */
#include "gameplay/letters/letter_board.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "gameplay/letters/color_letter_game.h"
#include "gameplay/letters/hint_choice.h"
#include "gameplay/letters/letter_state.h"
#include "gameplay/question/gameplay.h"
#include "localisation/languagecontroller.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "services/analytics/events_manager.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

constexpr float kWrongTryPause = 1;
/// The cheer runs through the answer in this time, however long it is.
constexpr float kCheerWave = 0.45f;

} // namespace

void LetterBoard::Start(QuestionRef shownQuestion)
{
    question = std::move(shownQuestion);
    const std::u32string answer = ToCharacters(Gameplay::Instance->currentAnswer);
    const SplitString split = ColorLetterGame::SetWord(answer);
    // A record that does not fit is replaced before the keyboard is built, because the keys are
    // made from its letters and their indexes point into its colours.
    if (!LetterStateFits(*question, split.cleanStr))
        StartLetterState(*question, split.cleanStr.size(),
                         ColorLetterGame::Keyboard(Languagecontroller::CurrentLanguage()));

    keyboard->node.SetActive(!question->isDone);
    tiles->CreateTiles(split);
    keyboard->CreateKeyboard(*question->letters);
    // This comes before LoadGameData, while the keys are all still on the keyboard, since FindKey
    // passes over those in tiles.
    keyboard->OfferFinger(answer[0]);
    LoadGameData();
    ActiveStepButtons();
    node.Show();
}

void LetterBoard::TearDown()
{
    node.Hide();
    tiles->Clear();
    keyboard->Clear();
}

void LetterBoard::Arrange()
{
    const float tilesBottom = tiles->node.Position().y + tiles->node.Bounds().min.y;
    keyboard->node.SetY((node.Bounds().min.y + tilesBottom) / 2);
}

void LetterBoard::LoadGameData()
{
    // Keys get their colours first, because RestoreTile looks them up by colour.
    for (const Handle<Letter>& key : keyboard->Keys())
        key->SetColorState(question->lettersColorState->at(key->GetKeyBoardIndex()));
    for (std::size_t tile = 0; tile < question->word->size(); ++tile)
        RestoreTile(tile);
}

void LetterBoard::RestoreTile(std::size_t tile)
{
    // A finished question is filled from the answer, with keys of whatever colour. An unfinished
    // one needs a key that matches both the stored letter and its stored colour.
    Letter* key = question->isDone ? keyboard->FindKey(ColorLetterGame::GetLetterInIndex(tile))
                                   : keyboard->FindKey(question->word->at(tile), question->wordColorState->at(tile));
    if (!key || (!question->isDone && key->GetColorState() == ColorLetterState::disable))
        return EmptyTile(tile);
    Place(*key, tile);
    if (question->isDone)
        Mark(*key, ColorLetterState::green);
}

// The letter must come from the keyboard and the tile must be empty. Otherwise the letter's former
// tile would stay filled in the record, or two letters would claim the same tile.
void LetterBoard::Place(Letter& letter, std::size_t tile) const
{
    letter.SetIsKeyBoard(false);
    letter.SetTileIndex(tile);
    letter.MoveInto(tiles->Tile(tile));
    question->word->at(tile) = letter.GetLetter();
    // The tile takes over the key's colour, so a yellow key makes it yellow until the next
    // judgement.
    question->wordColorState->at(tile) = letter.GetColorState();
}

// Changes only the flag and the record. The caller moves the key home, at once after a tap but
// only after the pause in a wrong try.
void LetterBoard::TakeOffRecord(Letter& letter) const
{
    letter.SetIsKeyBoard(true);
    EmptyTile(letter.GetTileIndex());
}

void LetterBoard::EmptyTile(std::size_t tile) const
{
    question->word->at(tile) = U'\0';
    question->wordColorState->at(tile) = ColorLetterState::white;
}

// The letter must already be placed, since its tile index says which tile's colour is written.
void LetterBoard::Mark(Letter& letter, ColorLetterState color) const
{
    letter.SetColorState(color);
    question->lettersColorState->at(letter.GetKeyBoardIndex()) = color;
    question->wordColorState->at(letter.GetTileIndex()) = color;
}

LetterBoard::Letters LetterBoard::LooseLetters() const
{
    Letters loose;
    for (const std::size_t tile : OpenTiles())
        if (Letter* letter = keyboard->LetterInTile(tile))
            loose.emplace(loose.begin(), letter);
    return loose;
}

std::vector<std::size_t> LetterBoard::OpenTiles() const
{
    std::vector<std::size_t> open;
    for (std::size_t tile = 0; tile < question->word->size(); ++tile)
        if (question->wordColorState->at(tile) != ColorLetterState::green)
            open.push_back(tile);
    return open;
}

void LetterBoard::ActiveStepButtons() const
{
    const bool hasLooseLetters = !LooseLetters().empty();
    Gameplay::Instance->bottomBar->AllowUndo(hasLooseLetters);
    Gameplay::Instance->bottomBar->AllowClear(hasLooseLetters);
}

void LetterBoard::OnLetterClick(Letter& letter)
{
    ThePlatform().Vibration().Play(HapticPreset::selection);
    if (letter.IsKeyBoard()) {
        keyboard->DropFinger();
        if (const auto tile = ColorLetterGame::NextEmptyIndex(*question))
            Place(letter, *tile);
        JudgeIfFull();
    } else {
        TakeOffRecord(letter);
        letter.MoveHome();
    }
    ActiveStepButtons();
}

void LetterBoard::Undo()
{
    // This is the loose letter in the last tile, not the latest one tapped: with letters in tiles
    // 0 and 3, the one in tile 3 goes first.
    if (const Letters loose = LooseLetters(); !loose.empty())
        loose.front()->OnClick();
}

void LetterBoard::Clear()
{
    // LooseLetters builds its own list, so the clicks can empty tiles without disturbing the loop.
    for (const Handle<Letter>& letter : LooseLetters())
        letter->OnClick();
}

void LetterBoard::JudgeIfFull()
{
    if (!ColorLetterGame::IsFinishTry(*question))
        return;
    for (const Handle<Letter>& letter : LooseLetters())
        Mark(*letter, ColorLetterGame::Judge(*question, letter->GetTileIndex()));
    if (ColorLetterGame::IsFinishLevel(*question)) {
        Celebrate();
        Gameplay::Instance->FinishLevel();
    } else {
        // The list is gathered anew after marking, so letters that have just turned green stay in
        // their tiles.
        StartTask(WaitBeforeAnswer(LooseLetters()));
    }
}

void LetterBoard::Celebrate() const
{
    const std::size_t count = question->word->size();
    // With 9 letters the cheers start 0.05 s apart, the last one at 0.4 s. Each tile must hold a
    // letter here.
    for (std::size_t tile = 0; tile < count; ++tile)
        keyboard->LetterInTile(tile)->Cheer(kCheerWave * static_cast<float>(tile) / static_cast<float>(count));
    keyboardFade->FadeOut();
}

// The list is taken by value because the coroutine still needs it after the pause, when the
// caller's temporary is gone.
Task LetterBoard::WaitBeforeAnswer(Letters lettersToKeyboardList)
{
    Gameplay& screen = *Gameplay::Instance;
    screen.hearts->LoseHeart(screen.currentAnswer);
    // The record is emptied before the pause, so leaving meanwhile does not bring the wrong try
    // back. The faces stay in their tiles until MoveHome.
    for (const Handle<Letter>& letter : lettersToKeyboardList)
        TakeOffRecord(*letter);
    screen.imageBlock->Show();
    tilesAnimator->SetTrigger("shake");

    co_await Seconds(kWrongTryPause);
    screen.imageBlock->Hide();
    ThePlatform().Vibration().Play(HapticPreset::failure);
    SoundController::Play("error");
    for (const Handle<Letter>& letter : lettersToKeyboardList)
        letter->MoveHome();
    screen.hearts->ShowLostHeart();
}

// Hint must only be called when this holds, as it draws from the open tiles without checking for
// none.
bool LetterBoard::CanHint() const
{
    return !OpenTiles().empty();
}

void LetterBoard::Hint()
{
    keyboard->DropFinger();
    const std::vector<std::size_t> open = OpenTiles();
    const std::size_t randomIndex = open[Random::Index(open.size())];
    // Chosen before the tile is emptied, so that a right letter already standing there is
    // preferred. It is then sent home, placed again and marked green.
    Letter& letter = HintFewLetterLogic(randomIndex);
    if (Letter* occupant = keyboard->LetterInTile(randomIndex))
        occupant->OnClick();
    // A copy taken from another tile goes home first, which clears that tile in the record.
    if (!letter.IsKeyBoard())
        letter.OnClick();
    Place(letter, randomIndex);
    Mark(letter, ColorLetterState::green);
    letter.Cheer(0);
    // The hint may have filled the last open tile, which completes a try just as a tap does.
    JudgeIfFull();
    ActiveStepButtons();
}

/// A letter state that fits its answer has a key for every open tile.
Letter& LetterBoard::HintFewLetterLogic(std::size_t randomIndex) const
{
    // The two lists run in parallel: `places[i]` tells where `copies[i]` stands, so the chosen
    // index serves both.
    Letters copies;
    std::vector<KeyPlace> places;
    for (const Handle<Letter>& key : keyboard->Keys()) {
        if (key->GetLetter() == ColorLetterGame::GetLetterInIndex(randomIndex) &&
            key->GetColorState() != ColorLetterState::green) {
            copies.push_back(key);
            places.push_back(key->IsKeyBoard() ? KeyPlace() : key->GetTileIndex());
        }
    }
    const auto chosen = ChooseCopy(places, randomIndex, ColorLetterGame::GetWorldAnswer());
    if (!chosen)
        EventsManager::LogEventBug("HintFewLetterLogic", "1.0.6");
    // Without a choice the first copy is used; `at` throws if there is no copy at all.
    return *copies.at(chosen.value_or(0));
}

} // namespace pennaro
