/*
 * Checks the rules behind the letter board without playing a question: how an answer is split into
 * rows, which keys it gets, whether a saved state still fits an answer and which copy of a letter
 * a hint moves. SetWord and Keyboard work as a pair, as the first stores the word for which the
 * second builds keys.
 */
#include "engine/core/strings.h"
#include "gameplay/letters/color_letter_game.h"
#include "gameplay/letters/hint_choice.h"
#include "gameplay/letters/letter_state.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pennaro {
namespace {

class LetterRules : public testing::Test {
    // The tests cannot reach this private member; it is here to exist while each of them runs.
    Stage stage;
};

TEST_F(LetterRules, AnswersBreakIntoRowsByTheirWords)
{
    const std::tuple<const char*, const char*, int> cases[] = {
        {"GUINEA-BISSAU", "GUINEA-BISSAU", kOneRow},
        {"SRI LANKA", "SRI LANKA", kOneRow},
        {"COSTA RICA", "COSTA|RICA", 5},
        {" SWITZERLAND", " SWITZERLAND", kOneRow},
        {"BOSNIA AND HERZEGOVINA", "BOSNIA AND|HERZEGOVINA", 10},
        {"TRINIDAD AND TOBAGO", "TRINIDAD|AND TOBAGO", 8},
        {"A B C", "A|B C", 1},
        {"SAINT KITTS AND NEVIS", "SAINT KITTS|AND NEVIS", 11},
        {"SÃO TOMÉ E PRÍNCIPE", "SÃO TOMÉ|E PRÍNCIPE", 8},
        {"SAINT VINCENT AND THE GRENADINES", "SAINT VINCENT AND THE GRENADINES", kOneRow},
    };
    // The index is that of the space where the rows part, counted in characters and not bytes: 8
    // for SÃO TOMÉ, although its UTF-8 form takes 10 bytes. A leading space or a hyphen starts no
    // new row.
    for (const auto& [answer, rows, index] : cases) {
        const SplitString split = ColorLetterGame::SetWord(ToCharacters(answer));
        EXPECT_EQ(ToUtf8(split.formatedStr), rows);
        EXPECT_EQ(split.splitIndex, index) << answer;
    }
    EXPECT_EQ(ToUtf8(ColorLetterGame::SetWord(U"A'B-C D|E.F\"G\u05F2H\u05F4I\u05F3J`").cleanStr), "ABCDEFGHIJ");
}

TEST_F(LetterRules, TheKeyboardHoldsTheAnswerAndDecoysThatAreNotInIt)
{
    const std::u32string alphabet = U"ABCDEFGHIJKLMNOPQRS";
    const std::pair<std::size_t, std::size_t> cases[] = {{1, 10},  {8, 10},  {9, 12},  {10, 12},
                                                         {16, 18}, {17, 18}, {18, 18}, {19, 19}};
    for (const auto& [letters, keys] : cases) {
        const std::u32string answer = alphabet.substr(0, letters);
        // Must come before Keyboard, which takes just the language.
        ColorLetterGame::SetWord(answer);
        const std::u32string keyboard = ColorLetterGame::Keyboard(GameLanguage::french);
        EXPECT_EQ(keyboard.size(), keys);
        // The letters of the answer are all different, so a count of exactly one shows both that
        // the letter has a key and that no decoy repeats it.
        for (const char32_t letter : answer)
            EXPECT_EQ(std::ranges::count(keyboard, letter), 1) << ToUtf8(keyboard);
        EXPECT_EQ(ColorLetterGame::Keyboard(GameLanguage::french), keyboard);
    }
}

TEST_F(LetterRules, AStoredStateFitsOnlyWhileItCanBePlayedToTheAnswer)
{
    QuestionProgress question;
    EXPECT_FALSE(LetterStateFits(question, U"PERU"));
    StartLetterState(question, 4, U"PERUAX");
    // P is now green in the first place and the X key is disabled.
    question.word->at(0) = U'P';
    question.wordColorState->at(0) = question.lettersColorState->at(0) = ColorLetterState::green;
    question.lettersColorState->at(5) = ColorLetterState::disable;

    EXPECT_TRUE(LetterStateFits(question, U"PERU"));
    // In turn: one letter too many, no key for I, a single R where two are needed, X needed but
    // disabled, and a first letter that contradicts the green P.
    for (const auto* changed : {U"PERUA", U"PERI", U"PERR", U"PERX", U"EPRU"})
        EXPECT_FALSE(LetterStateFits(question, changed)) << ToUtf8(changed);
}

TEST_F(LetterRules, AHintTakesTheCopyThatDisturbsLeast)
{
    constexpr KeyPlace kOnKeyboard;
    const std::pair<std::vector<KeyPlace>, std::optional<std::size_t>> cases[] = {
        {{kOnKeyboard, 1}, 1}, {{0, kOnKeyboard}, 1}, {{2, 3}, 1}, {{3, 0}, 1}, {{2}, std::nullopt},
    };
    // The hint fills place 1 of ANNA with an N. A copy already there wins, then one still on the
    // keyboard, then a misplaced one. The copy at 2 is right where it is, so 3 is taken instead,
    // and with no other copy nothing is chosen.
    for (const auto& [copies, chosen] : cases)
        EXPECT_EQ(ChooseCopy(copies, 1, U"ANNA"), chosen);
}

} // namespace
} // namespace pennaro
