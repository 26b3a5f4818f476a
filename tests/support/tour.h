#pragma once

#include "support/paint_player.h"

#include <gtest/gtest.h>

namespace pennaro {

/// Walks to the screens, dialogs and states of the game. As a test it proves that they can be reached;
/// scripts/screenshots runs it to take their pictures, in the language and at the size that it is given.
class Tour : public testing::Test {
protected:
    Tour();

    /// Lets what has just begun settle, checks that no text has shrunk too far, and takes the picture if one is wanted.
    void Look(const std::string& name, Player::Duration settling = 0.6s);

    PaintPlayer player;
};

} // namespace pennaro
