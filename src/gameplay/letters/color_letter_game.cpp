/*
 * Keeps one current answer for the whole process, stripped of special symbols, together with a
 * keyboard made on first request. An answer must be set before the split, the keyboard or the
 * checks are used, because they read it from here. The checks compare a question's tiles with that
 * answer by index, so both must be of the same length.
 */
#include "gameplay/letters/color_letter_game.h"

#include "engine/core/process_state.h"
#include "gameplay/letters/decoys.h"

#include <algorithm>

namespace pennaro::ColorLetterGame {
namespace {

struct Answer {
    std::u32string answerTxt;
    // Empty until Keyboard is first called; a new answer empties it again.
    std::optional<std::u32string> keyboard;
};

ProcessState<Answer> current;

SplitString PlaceWords(std::u32string_view str)
{
    // Two spaces make three words. A single word, or more than four, stays on one row.
    switch (std::ranges::count(str, U' ') + 1) {
    case 2:
        return Place2Word(str);
    case 3:
        return Place3Word(str);
    case 4:
        return Place4Word(str);
    default:
        return {kOneRow, std::u32string(str), {}};
    }
}

} // namespace

SplitString SetWord(std::u32string_view word)
{
    // Must come first, as SplitIndex copies the stripped letters from the current answer.
    SetWordFireStore(word);
    return SplitIndex(word);
}

// For example, ICE-CREAM is stored as ICECREAM and takes 8 tiles. The returned reference follows
// the current answer, so its content changes with the next one.
const std::u32string& SetWordFireStore(std::u32string_view word)
{
    *current = {std::u32string(word), std::nullopt};
    for (const char32_t symbol : specialSymbols)
        std::erase(current->answerTxt, symbol);
    return current->answerTxt;
}

SplitString SplitIndex(std::u32string_view str)
{
    SplitString split = PlaceWords(str);
    split.cleanStr = current->answerTxt;
    return split;
}

const std::u32string& Keyboard(GameLanguage language)
{
    auto& [answerTxt, keyboard] = *current;
    // Made once, so that the keys keep their places when the question is drawn again.
    if (!keyboard) {
        const int decoys = ExtraLettersCount(static_cast<int>(answerTxt.size()));
        keyboard = Shuffle(answerTxt + GetLetters(answerTxt, decoys, language));
    }
    return *keyboard;
}

const std::u32string& GetWorldAnswer()
{
    return current->answerTxt;
}

char32_t GetLetterInIndex(std::size_t index)
{
    return current->answerTxt.at(index);
}

bool LetterExists(char32_t letter)
{
    return current->answerTxt.find(letter) != std::u32string::npos;
}

std::optional<std::size_t> NextEmptyIndex(const QuestionProgress& question)
{
    // A null character marks an empty tile; the first one found is the next to fill.
    const std::size_t index = question.word->find(U'\0');
    return index == std::u32string::npos ? std::nullopt : std::optional(index);
}

bool IsFinishTry(const QuestionProgress& question)
{
    return !NextEmptyIndex(question);
}

bool IsFinishLevel(const QuestionProgress& question)
{
    // Every tile must be green; a word that is merely full ends the try, not the level.
    return std::ranges::count(*question.wordColorState, ColorLetterState::green) == std::ssize(*question.word);
}

bool LetterCorrent(const QuestionProgress& question, std::size_t index)
{
    return question.word->at(index) == GetLetterInIndex(index);
}

ColorLetterState Judge(const QuestionProgress& question, std::size_t index)
{
    // Tested first, because a letter in its right place also exists in the answer.
    if (LetterCorrent(question, index))
        return ColorLetterState::green;
    // Repeats are not used up: for the answer BALL, a try of LLLL gives two yellow tiles and then
    // two green ones.
    return LetterExists(question.word->at(index)) ? ColorLetterState::yellow : ColorLetterState::disable;
}

} // namespace pennaro::ColorLetterGame
