#pragma once

#include "data/progress.h"
#include "data/save/saveable.h"

namespace pennaro {

class GameData;

/// Brings back into range every loaded value that the game uses as an index, counts on from or relies on without
/// asking, and bounds every text to what the game itself writes. Names the keys whose values had to change, the level
/// tree's aside.
UnreadableKeys Repair(GameData& player);

/// The same for a level tree alone; true when it had to change anything. A database that has lost its levels forgets
/// its version, so that the content fills them in again.
bool RepairTree(std::vector<LevelsDataBase>& tree);

/// Gives a database that the game does not know the current one's name, when it holds the only progress there is.
void RepairDataBaseNames(std::vector<LevelsDataBase>& tree, DataBase current);

// Each brings the record's own values back into range, not those of the records it holds, and says whether it had to.
bool RepairOwnValues(QuestionProgress& question);
bool RepairOwnValues(LevelProgress& level);
bool RepairOwnValues(LevelsDataBase& dataBase);

} // namespace pennaro
