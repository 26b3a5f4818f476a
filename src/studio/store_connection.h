#pragma once

#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace SQLite {
class Database;
}

namespace pennaro {

struct FeedbackMessage {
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

/// One connection to the studio's file, for one thread at a time. It prepares each of its statements once: preparing
/// the ranking's queries took longer than running them. Every operation throws on failure.
class StoreConnection {
public:
    enum class Access { read, write };

    StoreConnection(const std::string& file, Access access);
    ~StoreConnection();

    SQLite::Database& Database() { return *database; }

    /// Also beside a message of the same second.
    void Keep(const FeedbackMessage& feedback);
    int MessagesFrom(const std::string& sender) const;
    int Messages() const;
    /// Replaces the player's score of this type, also one of an earlier period: the table never needs clearing out.
    void Keep(int type, const std::string& periodId, const Score& score);

    /// Whether the player has a score of any type.
    bool Knows(const std::string& userId) const;
    /// The new players that the sender brought since then.
    int ArrivalsFrom(const std::string& sender, std::int64_t since) const;
    /// Forgets the sender's arrivals until `since`, which no longer count.
    void KeepArrival(const std::string& sender, std::int64_t unixSeconds, std::int64_t since);

    /// By stars, then by coins.
    std::vector<Score> Best(const Ranking& ranking, int count) const;
    /// The players ahead by stars, then by coins: players of the same stars and coins share the place of the first
    /// of them. None for a player who is not in this ranking.
    std::optional<int> PlaceOf(const std::string& userId, const Ranking& ranking) const;

private:
    /// Ready to be bound and run again.
    SQLite::Statement& Prepared(const std::string& query) const;
    /// The query whose "{0}" stands for the condition that a score belongs to the ranking, "{1}" for its tally of
    /// stars and "{2}" for that of coins.
    SQLite::Statement& Within(const Ranking& ranking, std::string_view pattern) const;

    std::unique_ptr<SQLite::Database> database;
    mutable std::unordered_map<std::string, SQLite::Statement> statements;
};

} // namespace pennaro
