/*
 * Turns analytics events and crash notes into JSON objects for JsonLines to append, and drops them
 * while collection is off.
 */
#include "platform/desktop/report_files.h"

#include <nlohmann/json.hpp>

namespace pennaro {

void AnalyticsFile::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters)
{
    if (!collecting)
        return;
    auto values = nlohmann::ordered_json::object();
    // A repeated name keeps its first place and takes the last value.
    for (const EventParameter& parameter : parameters)
        values[parameter.name] = parameter.value;
    lines.Append({{"event", name}, {"parameters", values}});
}

void CrashFile::Record(std::string_view kind, std::string_view text)
{
    if (collecting)
        lines.Append({{kind, text}, {"keys", keys}});
}

} // namespace pennaro
