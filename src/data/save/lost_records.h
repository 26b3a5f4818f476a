#pragma once

#include "data/progress.h"

namespace pennaro {

/// Puts into a level tree, read from a damaged file, the databases, levels, questions, painted regions and runs of
/// the second copy's tree that it lacks, and the copy's form of each record whose own values it holds out of range.
/// Expects the names of both trees' databases repaired, and the copy repaired whole. True when it took anything.
bool TakeLostRecords(std::vector<LevelsDataBase>& stored, const std::vector<LevelsDataBase>& copy);

} // namespace pennaro
