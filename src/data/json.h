#pragma once

#include "data/ordered_map.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace pennaro {

using Json = nlohmann::ordered_json;

/// A map from text to values of any kind, kept as it came. It never changes, so copies share it.
class LooseMap {
public:
    LooseMap();
    /// Throws unless the value is a JSON object.
    explicit LooseMap(Json object);

    const Json& operator*() const { return *content; }
    const Json* operator->() const { return content.get(); }
    bool operator==(const LooseMap& other) const;

private:
    std::shared_ptr<const Json> content;
};

/// For text from outside. The result is "discarded" when the text is not JSON, or is nested so deeply that copying it
/// could overflow the stack.
Json ParseJson(std::string_view text);

namespace Utilities {

/// Reads a JSON object as a map of int or of std::string; throws when it is no such map.
template <class Value>
OrderedMap<Value> ToDictionary(const Json& object);

/// One line without whitespace. Bytes that are not UTF-8 become U+FFFD, so that no text can make a save fail.
std::string ConvertToJsonString(const Json& data);

} // namespace Utilities
} // namespace pennaro
