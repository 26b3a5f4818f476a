/*
 * Runs the studio's SQL over one SQLite connection, for feedback, scores, arrivals and rankings.
 * Each method but one takes its statement from the cache in Prepared, binds it and steps it;
 * ranking queries pass through Within first, which fills in the condition and the tally tables.
 * Since statements are shared between calls, one that stops before its last row is reset by its
 * method, so that it does not keep a read open.
 */
#include "studio/store_connection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>

namespace pennaro {
namespace {

/// A reader may find the file busy for a moment while the writer opens it or resets its log.
constexpr int kBusyMilliseconds = 5000;

// A reader cannot create the file, so opening one fails until a writer has made it.
int OpenFlags(StoreConnection::Access access)
{
    return access == StoreConnection::Access::read ? SQLite::OPEN_READONLY
                                                   : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
}

} // namespace

StoreConnection::StoreConnection(const std::string& file, Access access)
    : database(std::make_unique<SQLite::Database>(file, OpenFlags(access), kBusyMilliseconds))
{
}

// Defined where Database is a complete type, which unique_ptr needs to delete it. The statements
// are declared after the database and so go first: SQLite does not close a connection cleanly
// while statements are left on it.
StoreConnection::~StoreConnection() = default;

SQLite::Statement& StoreConnection::Prepared(const std::string& query) const
{
    // The query text is the key, and the statement is prepared only when that text is new. Map
    // entries do not move, so a returned reference stays valid as others are added, but two calls
    // with the same text share one statement.
    auto [entry, isNew] = statements.try_emplace(query, *database, query);
    // SQLite refuses to bind a statement that is still in the middle of a run. The reset keeps the
    // old bindings, so a caller has to bind every parameter anew.
    if (!isNew)
        entry->second.reset();
    return entry->second;
}

SQLite::Statement& StoreConnection::Within(const Ranking& ranking, std::string_view pattern) const
{
    const char* condition = ranking.country ? "period = :period AND country = :country" : "period = :period";
    const char* tally = ranking.country ? "country_tally" : "world_tally";
    const char* coinTally = ranking.country ? "country_coin_tally" : "world_coin_tally";
    // Only these fixed fragments are formatted into the text; the period and country are bound.
    // One pattern thus makes at most two cached statements, one for the world and one for
    // countries.
    SQLite::Statement& statement = Prepared(fmt::format(fmt::runtime(pattern), condition, tally, coinTally));
    statement.bind(":period", ranking.periodId);
    // Bound only when the condition names it, as binding an unknown parameter throws.
    if (ranking.country)
        statement.bind(":country", *ranking.country);
    return statement;
}

void StoreConnection::Keep(const FeedbackMessage& feedback)
{
    // The values go in by position, so their order must match the table's columns.
    SQLite::Statement& statement = Prepared("INSERT INTO feedback VALUES (?, ?, ?, ?, ?)");
    SQLite::bind(statement, feedback.sentAt, feedback.language, feedback.database, feedback.text, feedback.sender);
    statement.exec();
}

int StoreConnection::MessagesFrom(const std::string& sender) const
{
    SQLite::Statement& count = Prepared("SELECT count(*) FROM feedback WHERE sender = ?");
    count.bind(1, sender);
    count.executeStep();
    const int messages = count.getColumn(0).getInt();
    count.reset();
    return messages;
}

int StoreConnection::Messages() const
{
    return database->execAndGet("SELECT count(*) FROM feedback").getInt();
}

void StoreConnection::Keep(int type, const std::string& periodId, const Score& score)
{
    // The user and the type are not updated, as they name the row being replaced.
    SQLite::Statement& statement = Prepared(R"(
        INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET
            period = excluded.period, stars = excluded.stars, coins = excluded.coins, country = excluded.country,
            metadata = excluded.metadata)");
    SQLite::bind(statement, score.userId, type, periodId, score.stars, score.coins, score.country, score.metadata);
    statement.exec();
}

bool StoreConnection::Knows(const std::string& userId) const
{
    SQLite::Statement& score = Prepared("SELECT 1 FROM scores WHERE user_id = ?");
    score.bind(1, userId);
    const bool known = score.executeStep();
    score.reset();
    return known;
}

int StoreConnection::ArrivalsFrom(const std::string& sender, std::int64_t since) const
{
    SQLite::Statement& count = Prepared("SELECT count(*) FROM arrivals WHERE sender = ? AND arrived_at > ?");
    SQLite::bind(count, sender, since);
    count.executeStep();
    const int arrivals = count.getColumn(0).getInt();
    count.reset();
    return arrivals;
}

void StoreConnection::KeepArrival(const std::string& sender, std::int64_t unixSeconds, std::int64_t since)
{
    // The bounds complement those of ArrivalsFrom: with a since of 1000, an arrival at 1000 is
    // deleted here and not counted there, while one at 1001 is kept and counted.
    SQLite::Statement& forget = Prepared("DELETE FROM arrivals WHERE sender = ? AND arrived_at <= ?");
    SQLite::bind(forget, sender, since);
    forget.exec();
    SQLite::Statement& arrival = Prepared("INSERT INTO arrivals VALUES (?, ?)");
    SQLite::bind(arrival, sender, unixSeconds);
    arrival.exec();
}

std::vector<Score> StoreConnection::Best(const Ranking& ranking, int count) const
{
    // The id settles a tie, so that the list keeps its order.
    SQLite::Statement& rows = Within(ranking, R"(
        SELECT user_id, stars, coins, country, metadata FROM scores WHERE {0}
        ORDER BY stars DESC, coins DESC, user_id DESC LIMIT :count)");
    rows.bind(":count", count);

    std::vector<Score> best;
    // Runs until there are no more rows, so no reset has to follow.
    while (rows.executeStep())
        best.push_back({.userId = rows.getColumn(0).getString(),
                        .stars = rows.getColumn(1).getInt(),
                        .coins = rows.getColumn(2).getInt(),
                        .country = rows.getColumn(3).getString(),
                        .metadata = rows.getColumn(4).getString()});
    return best;
}

// Adds up three groups of players ahead, so the best one gets 0. With 5000 coins, the first sum
// takes everyone with more stars. The second takes those of equal stars in a higher block of 4096
// coins: 5000 >> 12 is 1, so blocks from 2 on, which start at 8192. The third takes single amounts
// from 5001 to 8191, the rest of the player's own block. This way few tally rows are read, however
// many players there are. A sum over no rows is null, which coalesce turns into 0.
std::optional<int> StoreConnection::PlaceOf(const std::string& userId, const Ranking& ranking) const
{
    // The player's own rows are found by their id first: left to choose, SQLite would look for them among the whole
    // ranking.
    SQLite::Statement& place = Within(ranking, R"(
        WITH own AS MATERIALIZED (SELECT * FROM scores WHERE user_id = :user)
        SELECT (SELECT coalesce(sum(players), 0) FROM {1} WHERE {0} AND stars > own.stars)
             + (SELECT coalesce(sum(players), 0) FROM {2}
                WHERE {0} AND stars = own.stars AND shift = 12 AND coins > own.coins >> 12)
             + (SELECT coalesce(sum(players), 0) FROM {2}
                WHERE {0} AND stars = own.stars AND shift = 0 AND coins > own.coins
                    AND coins < ((own.coins >> 12) + 1) << 12)
        FROM own WHERE {0})");
    place.bind(":user", userId);
    // There is no row when the player has no score that meets the ranking's condition, which gives
    // nullopt instead of place 0.
    const auto found = place.executeStep() ? std::optional(place.getColumn(0).getInt()) : std::nullopt;
    // A statement that has not run to its end would hold on to what this read saw.
    place.reset();
    return found;
}

} // namespace pennaro
