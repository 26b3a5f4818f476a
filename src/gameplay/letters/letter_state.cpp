/*
 * Tells whether a stored record can be resumed with a given answer, and writes a blank one. The
 * checks run in a fixed order: HasShape must pass first, because the others dereference the
 * optionals and index the tiles by the answer's length.
 */
#include "gameplay/letters/letter_state.h"

#include <algorithm>

namespace pennaro {
namespace {

std::u32string SortedOfColor(const std::u32string& letters, const std::vector<ColorLetterState>& colors,
                             ColorLetterState wanted)
{
    std::u32string found;
    for (std::size_t index = 0; index < letters.size(); ++index)
        if (colors[index] == wanted)
            found += letters[index];
    // Sorting lets two groups be compared whatever order their letters were in.
    std::ranges::sort(found);
    return found;
}

bool HasShape(const QuestionProgress& question, std::size_t tileCount)
{
    return question.word && question.wordColorState && question.letters && question.lettersColorState &&
           question.word->size() == tileCount && question.wordColorState->size() == tileCount &&
           question.letters->size() == question.lettersColorState->size();
}

bool KeysSpell(const QuestionProgress& question, std::u32string_view answer)
{
    const auto grey = SortedOfColor(*question.letters, *question.lettersColorState, ColorLetterState::disable);
    return std::ranges::all_of(answer, [&](char32_t letter) {
        // Grey keys do not count. ANNA needs two A: three A keys with one grey still suffice, but
        // with two grey they do not.
        return std::ranges::count(*question.letters, letter) - std::ranges::count(grey, letter) >=
               std::ranges::count(answer, letter);
    });
}

bool GreensAreRight(const QuestionProgress& question, std::u32string_view answer)
{
    for (std::size_t tile = 0; tile < answer.size(); ++tile)
        if ((*question.wordColorState)[tile] == ColorLetterState::green && (*question.word)[tile] != answer[tile])
            return false;
    // Green tiles and green keys must hold the same letters, as often: B and A in tiles match keys
    // A and B. Otherwise a restored tile could lack its key, or a locked key its tile.
    return SortedOfColor(*question.word, *question.wordColorState, ColorLetterState::green) ==
           SortedOfColor(*question.letters, *question.lettersColorState, ColorLetterState::green);
}

} // namespace

bool LetterStateFits(const QuestionProgress& question, std::u32string_view answerLetters)
{
    return HasShape(question, answerLetters.size()) && KeysSpell(question, answerLetters) &&
           GreensAreRight(question, answerLetters);
}

void StartLetterState(QuestionProgress& question, std::size_t tileCount, const std::u32string& keyboard)
{
    // A null character stands for an empty tile.
    question.word.emplace(tileCount, U'\0');
    question.wordColorState.emplace(tileCount, ColorLetterState::white);
    question.letters = keyboard;
    question.lettersColorState.emplace(keyboard.size(), ColorLetterState::white);
}

} // namespace pennaro
