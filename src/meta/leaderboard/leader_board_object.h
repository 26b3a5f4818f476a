#pragma once

#include <string>
#include <vector>

namespace pennaro {

/// One row of a leaderboard.
struct LeaderBoardPlayerStats {
    int stars = 0;
    std::string userName;
    std::string countryCode;
    /// The name is drawn in gold, with a moving shine.
    bool isVIP = false;
    bool isUser = false;
    /// A blank row that only adds space.
    bool isHelpCell = false;
};

/// One of the six lists, as it was fetched.
struct LeaderBoardObject {
    static constexpr int kNotListed = -1;

    std::vector<LeaderBoardPlayerStats> LeaderBoard;
    /// The player's own row, which is pinned under the list.
    LeaderBoardPlayerStats playerStats;
    /// Among all players, counted from 0.
    int userPlace = 0;
    /// Among the rows.
    int userIndex = kNotListed;
};

} // namespace pennaro
