#pragma once

#include "studio/store_connection.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    static constexpr std::size_t kLargestAnswer = 1'000'000;
    /// Why a request past the first kLargestBatch is refused; short, as the smallest request takes two bytes.
    static constexpr std::string_view kBatchTooLong = "over 32";
    /// In bytes with its comma, for such a request without an id.
    static constexpr std::size_t kLongestRefusal = std::string_view(R"({"errorId":""},)").size() + kBatchTooLong.size();

    /// The most new players that one address brings in an hour; a game brings one.
    static constexpr int kNewPlayersPerHour = 100;

    /// The sender is empty for the game in this process, which is never refused a new player. Without the number of
    /// questions, any amount is taken.
    LeaderboardService(StudioStore& store, std::int64_t unixSeconds, std::string sender,
                       std::optional<int> mostQuestions)
        : store(store), unixSeconds(unixSeconds), sender(std::move(sender)), mostQuestions(mostQuestions)
    {
    }

    /// The answer array as JSON text, no longer than kLargestAnswer: the first kLargestBatch requests are served, and
    /// every other one is refused, as is one whose answer would not fit.
    std::string AnswerBatch(const nlohmann::json& requests);

private:
    /// A ranking's best players, and their rows as JSON text.
    struct BestList {
        std::vector<Score> scores;
        std::string rows;
    };

    struct ScoreToKeep {
        std::size_t index = 0;
        int type = 0;
        std::string periodId;
        Score score;
    };

    /// As JSON text: the request's "id" with the "data" that `serve` writes, or with "errorId" for a bad request,
    /// which changes nothing.
    static std::string Answer(const nlohmann::json& request, const std::function<std::string()>& serve);
    /// Any request but a score, as JSON text.
    std::string Serve(const nlohmann::json& request, const StoreConnection& scores) const;
    /// Adds the score to those to keep when it belongs to the current period.
    nlohmann::json Update(const nlohmann::json& request, std::size_t index, std::vector<ScoreToKeep>& scores) const;
    /// Counts a player whom the store does not know yet against the sender's hour.
    bool Admits(StoreConnection& writer, const std::string& userId) const;
    /// The most stars that anyone can hold in a period of the type.
    int MostStars(int type) const;
    std::string List(const nlohmann::json& request, std::optional<std::string> country,
                     const StoreConnection& scores) const;
    /// Read once for all the lists of the batch that show it: they see the store as of the same moment.
    const BestList& BestOf(const Ranking& ranking, const StoreConnection& scores) const;
    std::string CurrentPeriodId(const nlohmann::json& request) const;

    StudioStore& store;
    std::int64_t unixSeconds;
    std::string sender;
    std::optional<int> mostQuestions;
    mutable std::map<std::pair<std::string, std::optional<std::string>>, BestList> bestLists;
};

} // namespace pennaro
