#pragma once

#include "data/progress.h"

namespace pennaro {

/// The leaderboard periods, by the numbers that the studio's server gives them.
enum class LeaderBoardTypeEnum { allTime = 19, week = 20, month = 21 };

namespace Utilities {

/// Null before the first content load. The pointer holds until a database is added or removed.
LevelsDataBase* GetCurrentDataBase();
/// The first of equals; null when there is no database.
LevelsDataBase* GetDataBaseWithMostStars();

/// The best score of any database in the period. Asking for all time also brings each `allTimeStars` up to date.
int GetLeaderBoardMostStars(LeaderBoardTypeEnum type);
/// Starts a new week or month. All time is never cleared.
void ResetStarsInAlldataBases(LeaderBoardTypeEnum type);

/// The number of questions in the current database, and so the most stars its levels can give.
int GetStarsAmountToFinish();

/// Draws questions for the champions quiz as fresh copies; fewer than asked for when the content has no more.
std::vector<QuestionRef> GetListOfLevels(int levelsAmount);

/// Clears the tiles and keyboards of the current database and its run, solved questions too, for a new language.
void DeleteAllUnsolvedQuestions();

} // namespace Utilities
} // namespace pennaro
