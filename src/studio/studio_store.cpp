#include "studio/studio_store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <thread>

namespace pennaro {
namespace {

constexpr const char* kInMemory = ":memory:";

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

// Messages sent in the same second are each kept: their id, the second, is no longer the key.
constexpr const char* kMessagesOfOneSecond = R"(
    CREATE TABLE every_message (
        sent_at INTEGER NOT NULL, language TEXT NOT NULL, content_database TEXT NOT NULL, message TEXT NOT NULL,
        sender TEXT NOT NULL DEFAULT '');
    INSERT INTO every_message SELECT sent_at, language, content_database, message, sender FROM feedback;
    DROP TABLE feedback;
    ALTER TABLE every_message RENAME TO feedback;
    CREATE INDEX feedback_senders ON feedback (sender);
)";

// How many players of a ranking of the same stars have each number of coins, and each 4096th of that number, so
// that among the players of the same stars those ahead are found by adding up no more than 4096 tallies of coins and
// as many of their 4096ths as the richest holds. A score that changes only its metadata moves no tally.
constexpr const char* kCoinTallies = R"(
    CREATE TABLE world_coin_tally (
        period TEXT NOT NULL, stars INTEGER NOT NULL, shift INTEGER NOT NULL, coins INTEGER NOT NULL,
        players INTEGER NOT NULL, PRIMARY KEY (period, stars, shift, coins)) WITHOUT ROWID;
    CREATE TABLE country_coin_tally (
        period TEXT NOT NULL, country TEXT NOT NULL, stars INTEGER NOT NULL, shift INTEGER NOT NULL,
        coins INTEGER NOT NULL, players INTEGER NOT NULL,
        PRIMARY KEY (period, country, stars, shift, coins)) WITHOUT ROWID;
    INSERT INTO world_coin_tally
        SELECT period, stars, 0, coins, count(*) FROM scores GROUP BY period, stars, coins
        UNION ALL SELECT period, stars, 12, coins >> 12, count(*) FROM scores GROUP BY period, stars, coins >> 12;
    INSERT INTO country_coin_tally
        SELECT period, country, stars, 0, coins, count(*) FROM scores GROUP BY period, country, stars, coins
        UNION ALL SELECT period, country, stars, 12, coins >> 12, count(*) FROM scores
            GROUP BY period, country, stars, coins >> 12;

    DROP TRIGGER tally_arrival;
    DROP TRIGGER tally_move;
    CREATE TRIGGER tally_arrival AFTER INSERT ON scores BEGIN
        INSERT INTO world_tally VALUES (new.period, new.stars, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
        INSERT INTO country_tally VALUES (new.period, new.country, new.stars, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
        INSERT INTO world_coin_tally VALUES
            (new.period, new.stars, 0, new.coins, 1), (new.period, new.stars, 12, new.coins >> 12, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
        INSERT INTO country_coin_tally VALUES
            (new.period, new.country, new.stars, 0, new.coins, 1),
            (new.period, new.country, new.stars, 12, new.coins >> 12, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER tally_move AFTER UPDATE ON scores
        WHEN old.period != new.period OR old.stars != new.stars OR old.coins != new.coins
            OR old.country != new.country
    BEGIN
        UPDATE world_tally SET players = players - 1 WHERE period = old.period AND stars = old.stars;
        UPDATE country_tally SET players = players - 1
            WHERE period = old.period AND country = old.country AND stars = old.stars;
        UPDATE world_coin_tally SET players = players - 1
            WHERE period = old.period AND stars = old.stars AND shift = 0 AND coins = old.coins;
        UPDATE world_coin_tally SET players = players - 1
            WHERE period = old.period AND stars = old.stars AND shift = 12 AND coins = old.coins >> 12;
        UPDATE country_coin_tally SET players = players - 1
            WHERE period = old.period AND country = old.country AND stars = old.stars AND shift = 0
                AND coins = old.coins;
        UPDATE country_coin_tally SET players = players - 1
            WHERE period = old.period AND country = old.country AND stars = old.stars AND shift = 12
                AND coins = old.coins >> 12;
        INSERT INTO world_tally VALUES (new.period, new.stars, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
        INSERT INTO country_tally VALUES (new.period, new.country, new.stars, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
        INSERT INTO world_coin_tally VALUES
            (new.period, new.stars, 0, new.coins, 1), (new.period, new.stars, 12, new.coins >> 12, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
        INSERT INTO country_coin_tally VALUES
            (new.period, new.country, new.stars, 0, new.coins, 1),
            (new.period, new.country, new.stars, 12, new.coins >> 12, 1)
            ON CONFLICT DO UPDATE SET players = players + 1;
    END;
)";

// When each address brought each of its new players, for as long as that counts against it.
constexpr const char* kArrivals = R"(
    CREATE TABLE arrivals (sender TEXT NOT NULL, arrived_at INTEGER NOT NULL);
    CREATE INDEX arrivals_by_sender ON arrivals (sender, arrived_at);
)";

constexpr std::array kUpgrades{kSenders, kTallies, kMessagesOfOneSecond, kArrivals, kCoinTallies};

void Upgrade(SQLite::Database& database)
{
    // Read, then written: it takes the write lock first, as the writes do.
    SQLite::Transaction upgrade(database, SQLite::TransactionBehavior::IMMEDIATE);
    for (auto version = static_cast<std::size_t>(database.execAndGet("PRAGMA user_version").getInt());
         version < kUpgrades.size(); ++version) {
        database.exec(kUpgrades.at(version));
        database.exec(fmt::format("PRAGMA user_version = {}", version + 1));
    }
    upgrade.commit();
}

} // namespace

StudioStore::StudioStore(const std::string& file)
    : file(file), writer(std::make_unique<StoreConnection>(file, StoreConnection::Access::write)),
      readersFree(std::max<std::ptrdiff_t>(1, std::thread::hardware_concurrency()))
{
    writer->Database().exec(kSchema);
    Upgrade(writer->Database());
    if (file != kInMemory)
        checkpoints = std::make_unique<Checkpoints>(file, writer->Database());
}

StudioStore::~StudioStore() = default;

void StudioStore::Read(const std::function<void(const StoreConnection&)>& work)
{
    if (file == kInMemory)
        return Write(work);

    readersFree.acquire();
    // Also when the work throws, and its connection is dropped.
    const std::unique_ptr<std::counting_semaphore<>, decltype([](auto* turn) { turn->release(); })> turn(&readersFree);
    std::unique_ptr<StoreConnection> reader = LendReader();
    {
        SQLite::Transaction snapshot(reader->Database());
        work(*reader);
        snapshot.commit();
    }
    GiveBack(std::move(reader));
}

std::unique_ptr<StoreConnection> StudioStore::LendReader()
{
    {
        const std::scoped_lock lock(lending);
        if (!idleReaders.empty()) {
            std::unique_ptr<StoreConnection> reader = std::move(idleReaders.back());
            idleReaders.pop_back();
            return reader;
        }
    }
    return std::make_unique<StoreConnection>(file, StoreConnection::Access::read);
}

void StudioStore::GiveBack(std::unique_ptr<StoreConnection> reader)
{
    const std::scoped_lock lock(lending);
    idleReaders.push_back(std::move(reader));
}

} // namespace pennaro
