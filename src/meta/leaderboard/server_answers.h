#pragma once

#include "data/json.h"
#include "meta/leaderboard/leader_board_object.h"

#include <optional>

/// Reads the leaderboard server's answers. They may be any nonsense: what is missing reads as empty, or as zero.
namespace pennaro::ServerAnswers {

/// The period's current id, if the answer says that the one sent is out of date.
std::optional<std::string> NewPeriodId(const Json& answer);

/// Everything of a list but its `playerStats`. `goldNames` holds the first characters of the ids that are drawn as VIP.
LeaderBoardObject ReadList(const Json& answer, std::string_view playerId, std::string_view goldNames);

} // namespace pennaro::ServerAnswers
