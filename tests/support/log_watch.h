#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pennaro {

/// Collects the log while it lives, and fails the test on an error that nobody allowed.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;
    ~LogWatch();

    /// From now on, errors that contain this text are no failure.
    void AllowErrors(std::string text);
    /// Whether a line of any level contains this text.
    bool Contains(std::string_view text) const;
    /// How many lines of any level contain this text.
    std::size_t Count(std::string_view text) const;

private:
    class Sink;
    std::shared_ptr<Sink> sink;
};

} // namespace pennaro
