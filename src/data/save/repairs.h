#pragma once

namespace pennaro {

class GameData;

/// Brings back into range every loaded value that the game uses as an index, counts on from or relies on without
/// asking.
void Repair(GameData& player);

} // namespace pennaro
