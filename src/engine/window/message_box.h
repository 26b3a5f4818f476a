#pragma once

#include <string>

namespace pennaro {

/// Tells the player why the game stops, in a small window of its own, where there is a display to show one. Returns
/// once it is closed.
void ShowProblem(const std::string& title, const std::string& text);

} // namespace pennaro
