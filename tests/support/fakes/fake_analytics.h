#pragma once

#include "platform/analytics.h"

#include <algorithm>

namespace pennaro {

/// Records every event, whether or not collection is on.
class FakeAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        std::vector<EventParameter> parameters;

        bool operator==(const Event&) const = default;
    };

    bool enabled = false;
    std::vector<Event> events;

    int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(events, name, &Event::name)); }

    /// Those of the latest event of that name; empty when there is none.
    std::vector<EventParameter> ParametersOf(std::string_view name) const
    {
        const auto event = std::ranges::find(events.rbegin(), events.rend(), name, &Event::name);
        return event == events.rend() ? std::vector<EventParameter>() : event->parameters;
    }

    void SetCollectionEnabled(bool value) override { enabled = value; }
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override
    {
        events.push_back({std::string(name), parameters});
    }
};

} // namespace pennaro
