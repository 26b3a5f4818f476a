#pragma once

#include <SQLiteCpp/Database.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace pennaro {

/// Copies what the write-ahead log holds into the file itself, on a thread of its own. A checkpoint waits for the
/// disk, and on the writer's connection it held up every write behind it for as long.
class Checkpoints {
public:
    /// Takes over from the checkpoints that the writer's connection would make at its commits.
    Checkpoints(const std::string& file, SQLite::Database& writer);
    /// Lets a checkpoint under way finish.
    ~Checkpoints();

private:
    void LogGrew(int pages);
    void CopyWhenDue(const std::stop_token& stop);

    SQLite::Database database;
    std::mutex guard;
    std::condition_variable_any due;
    bool isDue = false;
    std::jthread copier;
};

} // namespace pennaro
