#pragma once

#include "app/options.h"

namespace pennaro {

/// Plays in a window until it is closed. Throws, with a line fit for the player, when the game cannot start.
void RunDesktopGame(const Options& options);

} // namespace pennaro
