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

// How many players of a ranking have each number of stars, so that a place is found by adding up a few tallies rather
// than by counting everybody ahead. Scores are only ever inserted or updated, never replaced, which would delete them
// behind the triggers' backs.
constexpr const char* kTallies = R"(
    CREATE TABLE world_tally (
        period TEXT NOT NULL, stars INTEGER NOT NULL, players INTEGER NOT NULL,
        PRIMARY KEY (period, stars)) WITHOUT ROWID;
    CREATE TABLE country_tally (
        period TEXT NOT NULL, country TEXT NOT NULL, stars INTEGER NOT NULL, players INTEGER NOT NULL,
        PRIMARY KEY (period, country, stars)) WITHOUT ROWID;
    INSERT INTO world_tally SELECT period, stars, count(*) FROM scores GROUP BY period, stars;
    INSERT INTO country_tally SELECT period, country, stars, count(*) FROM scores GROUP BY period, country, stars;

    CREATE TRIGGER tally_arrival AFTER INSERT ON scores BEGIN
        INSERT INTO world_tally VALUES (new.period, new.stars, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
        INSERT INTO country_tally VALUES (new.period, new.country, new.stars, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER tally_move AFTER UPDATE ON scores BEGIN
        UPDATE world_tally SET players = players - 1 WHERE period = old.period AND stars = old.stars;
        UPDATE country_tally SET players = players - 1
            WHERE period = old.period AND country = old.country AND stars = old.stars;
        INSERT INTO world_tally VALUES (new.period, new.stars, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
        INSERT INTO country_tally VALUES (new.period, new.country, new.stars, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
    END;
)";

constexpr std::array kUpgrades{kSenders, kTallies};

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

/// A statement whose "{0}" stands for the condition that a score belongs to the ranking, and "{1}" for its tally.
SQLite::Statement Within(const Ranking& ranking, const SQLite::Database& database, std::string_view pattern)
{
    const char* condition = ranking.country ? "period = :period AND country = :country" : "period = :period";
    const char* tally = ranking.country ? "country_tally" : "world_tally";
    SQLite::Statement statement(database, fmt::format(fmt::runtime(pattern), condition, tally));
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

void StudioStore::Together(const std::function<void()>& work)
{
    SQLite::Transaction transaction(*database);
    work();
    transaction.commit();
}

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
    SQLite::Statement statement(*database, R"(
        INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET
            period = excluded.period, stars = excluded.stars, coins = excluded.coins, country = excluded.country,
            metadata = excluded.metadata)");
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
    // Only the players of the same stars are counted one by one. The player's own rows are found by their id first:
    // left to choose, SQLite would look for them among the whole ranking.
    SQLite::Statement place = Within(ranking, *database, R"(
        WITH own AS MATERIALIZED (SELECT * FROM scores WHERE user_id = :user)
        SELECT (SELECT coalesce(sum(players), 0) FROM {1} WHERE {0} AND stars > own.stars)
             + (SELECT count(*) FROM scores
                WHERE {0} AND stars = own.stars AND (coins, user_id) > (own.coins, own.user_id))
        FROM own WHERE {0})");
    place.bind(":user", userId);
    return place.executeStep() ? std::optional(place.getColumn(0).getInt()) : std::nullopt;
}

} // namespace pennaro
