#pragma once

#include "support/player.h"

namespace pennaro {

/// A player who knows the question screen.
class QuizPlayer : public Player {
public:
    /// The first question of the levels with that English answer.
    static QuestionProgress& Question(std::string_view englishAnswer);
    /// Goes straight to it, even in a locked level.
    void OpenQuestion(std::string_view englishAnswer);
    /// Gives the question empty tiles and these keys, in this order, before it is opened.
    static void LayOutBoard(std::string_view englishAnswer, std::size_t tiles, std::u32string keys);

    /// Taps the first usable key for each of the letters.
    void Type(std::string_view letters);
    /// Fills the empty tiles with the right letters.
    void Solve();
    /// The same, but with two of them swapped; waits until the wrong ones are back.
    void FailOnce();
    /// The same, but with a letter that the answer does not have in the first one.
    void FailWithDecoy();
    /// Skips the finish sequence, up to the Next button or the prize.
    void Skip();

    /// What stands in the tiles, in the order of the answer, with "_" for an empty one.
    std::string Tiles() const;
    /// The same as colours: Green, Yellow, White or eXcluded.
    std::string TileColors() const;
    /// The same for the keyboard.
    std::string Keys() const;
    std::string KeyColors() const;

private:
    std::vector<Node*> TileNodes() const;
    std::u32string MissingLetters() const;
};

} // namespace pennaro
