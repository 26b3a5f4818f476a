#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace pennaro {

class StudioStore;

/// Answers the requests of one leaderboard batch, all as of the same moment. Like the game, it writes numbers as text.
class LeaderboardService {
public:
    LeaderboardService(StudioStore& store, std::int64_t unixSeconds) : store(store), unixSeconds(unixSeconds) {}

    /// The request's "id" with "data", or with "errorId" for a bad request, which changes nothing.
    nlohmann::json Answer(const nlohmann::json& request);

private:
    nlohmann::json Serve(const nlohmann::json& request);
    nlohmann::json Update(const nlohmann::json& request);
    nlohmann::json List(const nlohmann::json& request, std::optional<std::string> country) const;
    std::string CurrentPeriodId(const nlohmann::json& request) const;

    StudioStore& store;
    std::int64_t unixSeconds;
};

} // namespace pennaro
