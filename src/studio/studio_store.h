#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace pennaro {

struct Feedback {
    std::int64_t sentAt = 0;
    std::string language;
    std::string database;
    std::string text;
    /// The address that it came from; empty for the game in this process.
    std::string sender;
};

struct Score {
    std::string userId;
    int stars = 0;
    int coins = 0;
    std::string country;
    std::string metadata;
};

/// The players of one period, or only those of one country.
struct Ranking {
    std::string periodId;
    std::optional<std::string> country;
};

/// What the studio remembers, in SQLite. Every operation throws on failure.
class StudioStore {
public:
    explicit StudioStore(const std::string& file);
    ~StudioStore();

    /// Keeps all that the work changes, or nothing when it throws, in a single write.
    void Together(const std::function<void()>& work);

    /// Replaces a message of the same second.
    void Keep(const Feedback& feedback);
    int MessagesFrom(const std::string& sender) const;
    int Messages() const;
    /// Replaces the player's score of this type, also one of an earlier period: the table never needs clearing out.
    void Keep(int type, const std::string& periodId, const Score& score);

    /// By stars, then by coins.
    std::vector<Score> Best(const Ranking& ranking, int count) const;
    /// Counted from 0; none for a player who is not in this ranking.
    std::optional<int> PlaceOf(const std::string& userId, const Ranking& ranking) const;

private:
    std::unique_ptr<SQLite::Database> database;
};

} // namespace pennaro
