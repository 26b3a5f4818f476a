#include "studio/studio_store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>

#include <array>

namespace pennaro {
namespace {

// The studio usually runs inside the game's frame, so it must not wait for the disk. With a write-ahead log only
// checkpoints do, and a power cut costs the last few writes but never the file. An empty file has nothing to lose.
constexpr const char* kSchema = R"(
    PRAGMA synchronous = OFF;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;

    CREATE TABLE IF NOT EXISTS feedback (
        sent_at INTEGER PRIMARY KEY, language TEXT NOT NULL, content_database TEXT NOT NULL, message TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS scores (
        user_id TEXT NOT NULL, type INTEGER NOT NULL, period TEXT NOT NULL,
        stars INTEGER NOT NULL, coins INTEGER NOT NULL, country TEXT NOT NULL, metadata TEXT NOT NULL,
        PRIMARY KEY (user_id, type));
    CREATE INDEX IF NOT EXISTS global_ranking ON scores (period, stars, coins, user_id);
    CREATE INDEX IF NOT EXISTS local_ranking ON scores (period, country, stars, coins, user_id);
)";

// What the first files lacked, each step numbered by the user_version that it leaves behind. A message's sender:
constexpr const char* kSenders = R"(
    ALTER TABLE feedback ADD COLUMN sender TEXT NOT NULL DEFAULT '';
    CREATE INDEX feedback_senders ON feedback (sender);
)";

constexpr std::array kUpgrades{kSenders};

void Upgrade(SQLite::Database& database)
{
    SQLite::Transaction upgrade(database);
    for (auto version = static_cast<std::size_t>(database.execAndGet("PRAGMA user_version").getInt());
         version < kUpgrades.size(); ++version) {
        database.exec(kUpgrades.at(version));
        database.exec(fmt::format("PRAGMA user_version = {}", version + 1));
    }
    upgrade.commit();
}

/// A statement whose "{0}" stands for the condition that a score belongs to the ranking.
SQLite::Statement Within(const Ranking& ranking, const SQLite::Database& database, std::string_view pattern)
{
    const char* condition = ranking.country ? "period = :period AND country = :country" : "period = :period";
    SQLite::Statement statement(database, fmt::format(fmt::runtime(pattern), condition));
    statement.bind(":period", ranking.periodId);
    if (ranking.country)
        statement.bind(":country", *ranking.country);
    return statement;
}

} // namespace

StudioStore::StudioStore(const std::string& file)
    : database(std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE))
{
    database->exec(kSchema);
    Upgrade(*database);
}

StudioStore::~StudioStore() = default;

void StudioStore::Keep(const Feedback& feedback)
{
    SQLite::Statement statement(*database, "REPLACE INTO feedback VALUES (?, ?, ?, ?, ?)");
    SQLite::bind(statement, feedback.sentAt, feedback.language, feedback.database, feedback.text, feedback.sender);
    statement.exec();
}

int StudioStore::MessagesFrom(const std::string& sender) const
{
    SQLite::Statement count(*database, "SELECT count(*) FROM feedback WHERE sender = ?");
    count.bind(1, sender);
    count.executeStep();
    return count.getColumn(0).getInt();
}

int StudioStore::Messages() const
{
    return database->execAndGet("SELECT count(*) FROM feedback").getInt();
}

void StudioStore::Keep(int type, const std::string& periodId, const Score& score)
{
    SQLite::Statement statement(*database, "REPLACE INTO scores VALUES (?, ?, ?, ?, ?, ?, ?)");
    SQLite::bind(statement, score.userId, type, periodId, score.stars, score.coins, score.country, score.metadata);
    statement.exec();
}

std::vector<Score> StudioStore::Best(const Ranking& ranking, int count) const
{
    // The id settles a tie, here as in PlaceOf, so that a player's place is always their row's.
    SQLite::Statement rows = Within(ranking, *database, R"(
        SELECT user_id, stars, coins, country, metadata FROM scores WHERE {0}
        ORDER BY stars DESC, coins DESC, user_id DESC LIMIT :count)");
    rows.bind(":count", count);

    std::vector<Score> best;
    while (rows.executeStep())
        best.push_back({.userId = rows.getColumn(0).getString(),
                        .stars = rows.getColumn(1).getInt(),
                        .coins = rows.getColumn(2).getInt(),
                        .country = rows.getColumn(3).getString(),
                        .metadata = rows.getColumn(4).getString()});
    return best;
}

std::optional<int> StudioStore::PlaceOf(const std::string& userId, const Ranking& ranking) const
{
    SQLite::Statement place = Within(ranking, *database, R"(
        SELECT (SELECT count(*) FROM scores
                WHERE {0} AND (stars, coins, user_id) > (own.stars, own.coins, own.user_id))
        FROM scores AS own WHERE user_id = :user AND {0})");
    place.bind(":user", userId);
    return place.executeStep() ? std::optional(place.getColumn(0).getInt()) : std::nullopt;
}

} // namespace pennaro
