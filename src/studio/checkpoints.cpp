#include "studio/checkpoints.h"

#include "engine/core/log.h"

#include <sqlite3.h>

namespace pennaro {
namespace {

/// As many as SQLite's own checkpoints would wait for.
constexpr int kPagesBeforeCheckpoint = 1000;

} // namespace

Checkpoints::Checkpoints(const std::string& file, SQLite::Database& writer)
    : database(file, SQLite::OPEN_READWRITE), copier([this](const std::stop_token& stop) { CopyWhenDue(stop); })
{
    sqlite3_wal_hook(
        writer.getHandle(),
        [](void* checkpoints, sqlite3*, const char*, int pages) {
            static_cast<Checkpoints*>(checkpoints)->LogGrew(pages);
            return SQLITE_OK;
        },
        this);
}

Checkpoints::~Checkpoints() = default;

void Checkpoints::LogGrew(int pages)
{
    if (pages < kPagesBeforeCheckpoint)
        return;
    const std::scoped_lock lock(guard);
    isDue = true;
    due.notify_one();
}

void Checkpoints::CopyWhenDue(const std::stop_token& stop)
{
    for (;;) {
        {
            std::unique_lock lock(guard);
            if (!due.wait(lock, stop, [this] { return isDue; }))
                return;
            isDue = false;
        }
        // Passive: it copies what no reader still needs, and makes neither readers nor the writer wait.
        try {
            database.exec("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const std::exception& failure) {
            Log::Error("The studio could not copy its log into its file: {}", failure.what());
        }
    }
}

} // namespace pennaro
