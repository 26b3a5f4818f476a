#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <variant>

namespace pennaro {

// Positions are in screen pixels, y up. A finger and the left mouse button are the same pointer.
struct PointerDown {
    Vec2 at;
};
struct PointerMoved {
    Vec2 at;
};
struct PointerUp {
    Vec2 at;
};
struct WheelTurned {
    Vec2 at;
    /// Positive away from the player, toward the top of a list.
    float notches = 0;
};
struct TextTyped {
    std::string text;
};
/// What an input method shows while the player is still composing it.
struct TextComposed {
    std::string text;
};
enum class Key { back, backspace, erase, left, right, home, end, enter };

using InputEvent = std::variant<PointerDown, PointerMoved, PointerUp, WheelTurned, TextTyped, TextComposed, Key>;

} // namespace pennaro
