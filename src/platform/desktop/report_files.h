/*
 * Two sinks that write to the data folder through JsonLines: events go to analytics.jsonl, log
 * lines and exceptions to crashes.jsonl. Each has its own collection switch, and both start
 * switched off.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/crash_reporter.h"
#include "platform/desktop/json_lines.h"

#include <map>

namespace pennaro {

/// Analytics that stay in the data folder.
class AnalyticsFile : public Analytics {
public:
    explicit AnalyticsFile(const std::string& dataFolder) : lines(dataFolder + "/analytics.jsonl") {}

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;

private:
    JsonLines lines;
    bool collecting = false;
};

/// Crash reports that stay in the data folder.
class CrashFile : public CrashReporter {
public:
    explicit CrashFile(const std::string& dataFolder) : lines(dataFolder + "/crashes.jsonl") {}

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    // Keys are taken in even while collection is off, so records made after it is switched on
    // carry them too. Setting a key again replaces its value.
    void SetCustomKey(std::string_view key, std::string_view value) override { keys[std::string(key)] = value; }
    void Log(std::string_view line) override { Record("log", line); }
    void Report(const std::exception& exception) override { Record("exception", exception.what()); }

private:
    // The kind becomes the name of the JSON field that holds the text, beside a copy of all the
    // keys set so far.
    void Record(std::string_view kind, std::string_view text);

    JsonLines lines;
    std::map<std::string, std::string> keys;
    bool collecting = false;
};

} // namespace pennaro
