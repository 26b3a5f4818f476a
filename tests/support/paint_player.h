#pragma once

#include "support/quiz_player.h"

namespace pennaro {

/// A player who can paint too. Pots are numbered in the order of their colours' first regions.
class PaintPlayer : public QuizPlayer {
public:
    void PickPot(int pot) { Tap("pot" + std::to_string(pot)); }
    /// Taps the first region that should have that pot's colour.
    void TapRegionOf(int pot);
    /// Picks the pot of a colour ("#RRGGBB") and taps the flag where it shows, given as shares of the flag's width
    /// and height from its top left corner.
    void PaintAt(std::string_view color, Vec2 share);
    /// For flags with one region to a colour: fills the first regions from the pots named, as in "021"; "_" skips one.
    void Paint(std::string_view pots);
    /// What the regions show, in the same notation.
    std::string Painted() const;
    void WaitForVerdict() { Wait(2.2s); }
};

} // namespace pennaro
