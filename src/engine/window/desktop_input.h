#pragma once

#include "engine/input/input_event.h"

#include <optional>

union SDL_Event;

namespace pennaro {

class Engine;
class Window;

/// What a mouse, touch or keyboard event means to the game; none for any other.
std::optional<InputEvent> InputOf(const SDL_Event& event, const Window& window);

/// Lets the desktop send text while a widget has the keyboard, with an input method's choices shown beside it.
void FollowKeyboardFocus(const Engine& engine, const Window& window);

} // namespace pennaro
