#pragma once

#include "studio/store_connection.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pennaro {

class StudioStore;

/// Answers the requests of one leaderboard batch, all as of the same moment. Like the game, it writes numbers as text.
/// A batch's scores are kept in one write, before its lists are read, so that the lists show them.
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
    struct ScoreToKeep {
        int type = 0;
        std::string periodId;
        Score score;
    };

    /// The request's "id" with the "data" that `serve` gives, or with "errorId" for a bad request, which changes
    /// nothing.
    static nlohmann::json Answer(const nlohmann::json& request, const std::function<nlohmann::json()>& serve);
    /// Any request but a score.
    nlohmann::json Serve(const nlohmann::json& request, const StoreConnection& scores) const;
    /// Adds the score to those to keep when it belongs to the current period.
    nlohmann::json Update(const nlohmann::json& request, std::vector<ScoreToKeep>& scores) const;
    nlohmann::json List(const nlohmann::json& request, std::optional<std::string> country,
                        const StoreConnection& scores) const;
    std::string CurrentPeriodId(const nlohmann::json& request) const;

    StudioStore& store;
    std::int64_t unixSeconds;
};

} // namespace pennaro
