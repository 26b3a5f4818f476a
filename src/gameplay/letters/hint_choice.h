#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace pennaro {

/// The tile that a key stands in; none while it is on the keyboard.
using KeyPlace = std::optional<std::size_t>;

/// Which of several copies of a letter a hint moves into a tile, disturbing the player's own work the least: the one
/// that is there already, else one from the keyboard, else the first that is misplaced. None if all stand right.
std::optional<std::size_t> ChooseCopy(std::span<const KeyPlace> copies, std::size_t tile, std::u32string_view answer);

} // namespace pennaro
