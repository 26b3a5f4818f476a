/*
 * Swaps spdlog's default logger for one that feeds a sink in memory, and puts the old one back at
 * the end. The sink judges each line as it arrives, and the watch searches the lines it has kept.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace pennaro {

class LogWatch::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Taken while the sink is being built, before the constructor of LogWatch installs the new
    // logger. Nested watches must therefore end in reverse order.
    std::shared_ptr<spdlog::logger> previousLogger = spdlog::default_logger();
    std::vector<std::string> lines;
    std::vector<std::string> allowed;

protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        // Copied, because the payload is a view that does not outlive the call.
        const std::string& line = lines.emplace_back(message.payload.begin(), message.payload.end());
        const auto allows = [&line](const std::string& text) { return line.find(text) != std::string::npos; };
        // Judged at the moment of logging, so allowing a text later does not take back a failure.
        if (message.level >= spdlog::level::err && std::ranges::none_of(allowed, allows))
            ADD_FAILURE() << "Unexpected error in the log: " << line;
    }

    void flush_() override {}
};

LogWatch::LogWatch() : sink(std::make_shared<Sink>())
{
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", sink));
}

LogWatch::~LogWatch()
{
    spdlog::set_default_logger(sink->previousLogger);
}

void LogWatch::AllowErrors(std::string text)
{
    sink->allowed.push_back(std::move(text));
}

bool LogWatch::Contains(std::string_view text) const
{
    return Count(text) > 0;
}

std::size_t LogWatch::Count(std::string_view text) const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(sink->lines, [text](const auto& line) { return line.find(text) != std::string::npos; }));
}

} // namespace pennaro
