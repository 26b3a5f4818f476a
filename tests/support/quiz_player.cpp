/*
 * Plays questions by tapping the keyboard, with the right letters taken from the game's own state.
 * A question is found by its English answer, opened through the menu controller and solved by
 * typing what its empty tiles lack. Tiles and keys are both places that may hold a "letter" node,
 * so one lookup serves typing and the strings that describe the board. A question must be open
 * before its tiles or keys are read.
 */
#include "support/quiz_player.h"

#include "data/content_queries.h"
#include "engine/core/strings.h"
#include "gameplay/letters/color_letter_game.h"
#include "gameplay/letters/letter.h"
#include "shell/menu/main_menu_controller.h"

#include <algorithm>

namespace pennaro {
namespace {

// Indices, because the menu controller is told by index which question to open.
struct Place {
    std::size_t level;
    std::size_t question;
};

Place PlaceOf(std::string_view englishAnswer)
{
    const auto& levels = Utilities::GetCurrentDataBase()->levelProgresses;
    for (std::size_t level = 0; level < levels.size(); ++level)
        for (std::size_t question = 0; question < levels[level]->levels.size(); ++question)
            if (levels[level]->levels[question]->answers.ValueOr("en") == englishAnswer)
                return {level, question};
    throw std::runtime_error("no question has the answer " + std::string(englishAnswer));
}

// Null for an empty place, which Describe() writes as "_" and MissingLetters() counts as still to
// fill.
Letter* LetterIn(Node& place)
{
    Node* letter = place.Find("letter");
    return letter ? letter->Get<Letter>() : nullptr;
}

std::string Describe(const std::vector<Node*>& places, char32_t (*describe)(const Letter&))
{
    std::u32string description;
    for (Node* place : places) {
        const Letter* letter = LetterIn(*place);
        description += letter ? describe(*letter) : U'_';
    }
    return ToUtf8(description);
}

char32_t Character(const Letter& letter)
{
    return letter.GetLetter();
}

char32_t ColorInitial(const Letter& letter)
{
    // The state's value is the index here, so the letters must keep the order of ColorLetterState,
    // and a new state needs its own letter.
    return U"WYGX"[static_cast<int>(letter.GetColorState())];
}

} // namespace

QuestionProgress& QuizPlayer::Question(std::string_view englishAnswer)
{
    const Place place = PlaceOf(englishAnswer);
    return *Utilities::GetCurrentDataBase()->levelProgresses[place.level]->levels[place.question];
}

void QuizPlayer::OpenQuestion(std::string_view englishAnswer)
{
    const Place place = PlaceOf(englishAnswer);
    MainMenuController& menu = *MainMenuController::instance;
    menu.currentLevelIndex = static_cast<int>(place.level);
    menu.currentCelebIndex = static_cast<int>(place.question);
    menu.GoToScreen(Screens::gamePlay);
    WaitUntil([this] { return Sees("gamePlay") && !Sees("fadeBlocker"); });
}

void QuizPlayer::LayOutBoard(std::string_view englishAnswer, std::size_t tiles, std::u32string keys)
{
    QuestionProgress& question = Question(englishAnswer);
    question.word.emplace(tiles, U'\0');
    question.wordColorState.emplace(tiles);
    // The size has to be read before the keys are moved away below.
    question.lettersColorState.emplace(keys.size());
    question.letters = std::move(keys);
}

void QuizPlayer::Type(std::string_view letters)
{
    for (const char32_t character : ToCharacters(letters)) {
        WaitFor("keyboard", 1s);
        // Read again for every letter, since the tap before may have changed what the cells hold.
        const auto cells = Find("keyboard").Children();
        const auto cell = std::ranges::find_if(cells, [character](Node* candidate) {
            const Letter* key = LetterIn(*candidate);
            return key && key->GetLetter() == character && key->GetColorState() != ColorLetterState::disable;
        });
        if (cell == cells.end())
            throw std::runtime_error("the keyboard has no " + ToUtf8(character));
        Tap(LetterIn(**cell)->node);
    }
}

std::u32string QuizPlayer::MissingLetters() const
{
    std::u32string missing;
    // The index counts filled tiles too, as it is a position in the answer: with "_A_" on the
    // tiles, the letters at 0 and 2 are missing.
    for (std::size_t index = 0; Node * tile : TileNodes()) {
        if (!LetterIn(*tile))
            missing += ColorLetterGame::GetLetterInIndex(index);
        ++index;
    }
    return missing;
}

void QuizPlayer::Solve()
{
    WaitFor("keyboard", 1s);
    Type(ToUtf8(MissingLetters()));
}

void QuizPlayer::FailOnce()
{
    std::u32string letters = MissingLetters();
    // Swaps the first letter with the next different one, so "ANNA" becomes "NANA". At least one
    // tile must be empty; if the missing letters are all alike, at() throws.
    std::swap(letters.front(), letters.at(letters.find_first_not_of(letters.front())));
    Type(ToUtf8(letters));
    WaitUntil([this] { return !Sees("imageBlock"); });
}

void QuizPlayer::FailWithDecoy()
{
    std::u32string letters = MissingLetters();
    const std::u32string keys = ToCharacters(Keys());
    // Takes the first key that is neither a missing letter nor an empty place: for "CAT" and the
    // keys "TACX" that is X, and "XAT" is typed. Without such a key, at() throws.
    letters.front() = keys.at(keys.find_first_not_of(letters + U'_'));
    Type(ToUtf8(letters));
    WaitUntil([this] { return !Sees("imageBlock"); });
}

void QuizPlayer::Skip()
{
    WaitFor("imageToSkip");
    Tap("imageToSkip");
}

std::vector<Node*> QuizPlayer::TileNodes() const
{
    std::vector<Node*> tiles;
    // The count so far is the next tile's number, so the walk starts at "tile0" and ends at the
    // first number that is not there.
    while (Node* tile = Find("tiles").Find("tile" + std::to_string(tiles.size())))
        tiles.push_back(tile);
    return tiles;
}

std::string QuizPlayer::Tiles() const
{
    return Describe(TileNodes(), Character);
}

std::string QuizPlayer::TileColors() const
{
    return Describe(TileNodes(), ColorInitial);
}

std::string QuizPlayer::Keys() const
{
    return Describe(Find("keyboard").Children(), Character);
}

std::string QuizPlayer::KeyColors() const
{
    return Describe(Find("keyboard").Children(), ColorInitial);
}

} // namespace pennaro
