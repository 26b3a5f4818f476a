/*
 * Declares the interface for reporting exceptions, log lines and custom keys.
 */
#pragma once

#include <exception>
#include <string_view>

namespace pennaro {

/// Records nothing while collection is off.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void Log(std::string_view line) = 0;
    // Taking the base by reference accepts derived exceptions without slicing them.
    virtual void Report(const std::exception& exception) = 0;
};

} // namespace pennaro
