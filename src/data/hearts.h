#pragma once

#include "data/progress.h"

// What the records say of hearts: a count, and the times at which the next one comes back.
namespace pennaro {

bool HasFullHearts(const QuestionProgress& question);
/// Whether either clock has a time for the next heart.
bool AwaitsHeart(const QuestionProgress& question);

/// Keeps the count between none and the most; full hearts await nothing.
void SetHearts(QuestionProgress& question, std::int64_t count);
void FillHearts(QuestionProgress& question);
/// Every question of the database, the solved ones and those of its champions run too.
void FillAllHearts(LevelsDataBase& database);

/// The questions of a champions run have one count and one countdown.
void ShareHearts(const QuestionProgress& source, LevelProgress& run);

/// Grants the heart that was due at `target` and one for every whole period since, and returns the next target: 0 once
/// the hearts are full.
std::int64_t CatchUpHearts(QuestionProgress& question, std::int64_t now, std::int64_t target, int period);

} // namespace pennaro
