#pragma once

#include "engine/resources/sprite.h"
#include "engine/tasks/pending.h"

/// What ships with the game, by a path without its extension. An asynchronous load ends in the next frame.
namespace pennaro::Resources {

/// A .png file; null when there is none. The same path always gives the same sprite.
SpriteRef LoadSprite(std::string_view path);
Pending<SpriteRef> LoadSpriteAsync(std::string_view path);

/// The text of a .json file; none when there is no such file.
Pending<std::optional<std::string>> LoadTextAsync(std::string_view path);

} // namespace pennaro::Resources
