#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>

namespace pennaro {

/// Logs the first of a run of failures, and after it no more than a line in each interval, which counts the failures
/// left out: a full disk fails every write, and a line for each would fill what is left of it.
class FailureLog {
public:
    static constexpr auto kInterval = std::chrono::minutes(1);

    void Write(const std::string& line);

private:
    std::mutex guard;
    std::chrono::steady_clock::time_point lastWritten;
    bool hasWritten = false;
    std::size_t leftOut = 0;
};

} // namespace pennaro
