#pragma once

#include "whole_game/expert.h"

namespace pennaro {

/// Tries a little of everything in a game whose content and progress may be anything, and passes by what is not there.
class Stroller : public Expert {
public:
    /// Accepts the terms on the way, if the save has forgotten that they were.
    void ReachMenu();
    void Stroll();

private:
    bool TryTap(std::string_view path);
    bool Enter(std::string_view button);
    void PlayQuestion();
    void TryLetters();
    void TryPaint();
};

} // namespace pennaro
