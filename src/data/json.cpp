/*
 * Turns outside text into JSON values, and JSON values into typed maps or text. ParseJson scans
 * the raw text for its nesting before the parser sees it, so a hostile depth costs only a linear
 * pass without recursion.
 */
#include "data/json.h"

#include "data/save/text_reader.h"

#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

bool IsNestedTooDeeply(std::string_view text)
{
    constexpr int kDeepest = 64;
    int depth = 0;
    bool isInString = false;
    // Stops as soon as the depth reaches 65, however long the rest is.
    for (std::size_t place = 0; place < text.size() && depth <= kDeepest; ++place) {
        const char character = text[place];
        // Skips the escaped character too, so an escaped quote does not end the string and
        // brackets inside strings stay uncounted.
        if (character == '\\')
            ++place;
        else if (character == '"')
            isInString = !isInString;
        else if (!isInString)
            depth += (character == '[' || character == '{') - (character == ']' || character == '}');
    }
    return depth > kDeepest;
}

} // namespace

Json ParseJson(std::string_view text)
{
    if (IsNestedTooDeeply(text))
        return Json::value_t::discarded;
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

LooseMap::LooseMap() : LooseMap(Json::object()) {}

LooseMap::LooseMap(Json object) : content(std::make_shared<const Json>(std::move(object)))
{
    Serializer::Expect(content->is_object(), "a map");
}

bool LooseMap::operator==(const LooseMap& other) const
{
    return *content == *other.content;
}

template <class Value>
OrderedMap<Value> Utilities::ToDictionary(const Json& object)
{
    return Serializer::TextReader::ReadParsed<OrderedMap<Value>>(object);
}

// The template's body is visible only in this file, so a map of another value type needs its own
// instantiation here to link.
template OrderedMap<int> Utilities::ToDictionary(const Json&);
template OrderedMap<std::string> Utilities::ToDictionary(const Json&);

std::string Utilities::ConvertToJsonString(const Json& data)
{
    constexpr int kOneLine = -1;
    return data.dump(kOneLine, ' ', false, Json::error_handler_t::replace);
}

} // namespace pennaro
