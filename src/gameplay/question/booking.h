#pragma once

#include "data/progress.h"

namespace pennaro {

// A solve is booked in full before anything is animated, so leaving early loses none of it.

/// Also picks the level's next question, or marks the level done, and opens the next level when the stars reach.
void BookLevelSolve(LevelProgress& level, QuestionProgress& question, std::string_view answer);
void BookChampionSolve(ChampionObject& run, QuestionProgress& question, std::string_view answer);

} // namespace pennaro
