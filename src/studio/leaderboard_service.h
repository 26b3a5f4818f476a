#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pennaro {

class StudioStore;

/// Answers the requests of one leaderboard batch, all as of the same moment. Like the game, it writes numbers as text.
class LeaderboardService {
public:
    /// A game sends a batch at most once a second, which leaves it few requests to gather.
    static constexpr std::size_t kLargestBatch = 32;
    /// In bytes. A batch of lists full of long metadata would take more.
    static constexpr std::size_t kLargestAnswer = std::size_t{1024} * 1024;

    LeaderboardService(StudioStore& store, std::int64_t unixSeconds) : store(store), unixSeconds(unixSeconds) {}

    /// The answer array as JSON text, no longer than kLargestAnswer: the first kLargestBatch requests are served, and
    /// every other one is refused, as is one whose answer would not fit.
    std::string AnswerBatch(const nlohmann::json& requests);

private:
    /// The request's "id" with "data", or with "errorId" for a bad request, which changes nothing.
    nlohmann::json Answer(const nlohmann::json& request);
    nlohmann::json Serve(const nlohmann::json& request);
    nlohmann::json Update(const nlohmann::json& request);
    nlohmann::json List(const nlohmann::json& request, std::optional<std::string> country) const;
    std::string CurrentPeriodId(const nlohmann::json& request) const;

    StudioStore& store;
    std::int64_t unixSeconds;
};

} // namespace pennaro
