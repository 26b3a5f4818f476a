/*
 * Declares the interface for logging named events; parameter values are strings, so callers must
 * convert numbers to text first.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pennaro {

struct EventParameter {
    std::string name;
    std::string value;

    bool operator==(const EventParameter&) const = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
};

} // namespace pennaro
