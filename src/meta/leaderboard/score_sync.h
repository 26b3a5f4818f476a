#pragma once

#include "data/content_queries.h"

#include <array>
#include <functional>

namespace pennaro {

/// In the order in which they are posted.
inline constexpr std::array kLeaderBoardPeriods{LeaderBoardTypeEnum::allTime, LeaderBoardTypeEnum::week,
                                                LeaderBoardTypeEnum::month};

enum class PostOutcome { accepted, periodEnded, failed };

/// Posts the player's best stars of a period. If the server has moved on to the next period, the player's record
/// follows it before the outcome is told, whether or not anybody still listens.
void PostScore(LeaderBoardTypeEnum type, std::function<void(PostOutcome)> onAnswer);

} // namespace pennaro
