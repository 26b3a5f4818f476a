#pragma once

#include "data/json.h"

#include <string>

/// What the leaderboard server expects, to the letter: every value is a text, and members stand in a fixed order. A
/// `type` is the number of a LeaderBoardTypeEnum. The player's details are those of the moment of the call.
namespace pennaro::WireFormat {

Json GlobalListRequest(int type, const std::string& userId);
Json LocalListRequest(int type, const std::string& userId);
Json PeriodIdRequest(int type, const std::string& leaderboardId);
Json ScoreRequest(int type, const std::string& userId, const std::string& leaderboardId, int stars);

/// The id of the request that an element of an answer belongs to. Throws when it has none.
std::string AnsweredId(const Json& element);

} // namespace pennaro::WireFormat
