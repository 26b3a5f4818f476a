/*
 * Keeps crash reports, log lines and custom keys in memory for tests to inspect; collection starts
 * switched off.
 */
#pragma once

#include "platform/crash_reporter.h"

#include <map>
#include <string>
#include <vector>

namespace pennaro {

class FakeCrashes : public CrashReporter {
public:
    bool enabled = false;
    std::map<std::string, std::string> keys;
    std::vector<std::string> lines;
    std::vector<std::string> reports;

    void SetCollectionEnabled(bool value) override { enabled = value; }
    void SetCustomKey(std::string_view key, std::string_view value) override { keys[std::string(key)] = value; }

    void Log(std::string_view line) override
    {
        // A line that comes while collection is off is dropped for good, not held until it is
        // switched on. Custom keys are kept either way.
        if (enabled)
            lines.emplace_back(line);
    }

    void Report(const std::exception& exception) override
    {
        if (enabled)
            reports.emplace_back(exception.what());
    }
};

} // namespace pennaro
