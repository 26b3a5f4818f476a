#pragma once

namespace pennaro {

/// Makes the game's components known to scene files.
void AddGameTypes();

} // namespace pennaro
