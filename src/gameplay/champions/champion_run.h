#pragma once

#include "data/progress.h"

// Today's run of the champions quiz, in the current database.
namespace pennaro::Champions {

/// Until the player has as many stars as the levels have questions.
bool IsLocked();

/// Null when there is no run today.
ChampionRef& CurrentRun();

/// Draws a new run in place of the current one.
ChampionObject& DrawRun(int questions);

/// Shows the run's first unsolved question.
void PlayRun();

} // namespace pennaro::Champions
