/*
 * Turns a request's JSON text into checked values, and whatever is malformed into BadRequest. The
 * readers build on one another: ReadCount calls ReadNumber, which calls ReadText, so a number has
 * to arrive as a JSON string, where "12" is read and a bare 12 is refused.
 */
#include "studio/request_fields.h"

#include "engine/core/strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pennaro::RequestFields {

nlohmann::json ParseObject(std::string_view body)
{
    // Without exceptions a syntax error yields a discarded value, which is no object either, so
    // one check refuses both.
    auto object = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object())
        throw BadRequest("the body is not a JSON object");
    return object;
}

std::string ReadText(const nlohmann::json& object, const char* key, std::size_t longest)
{
    // On a value that is not an object, find also returns end().
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string())
        throw BadRequest(fmt::format("{} is missing or not a text", key));
    std::string text = *member;
    // A character is at least one byte, so only a text longer in bytes needs counting.
    if (text.size() > longest && ToCharacters(text).size() > longest)
        throw BadRequest(fmt::format("{} is too long", key));
    return text;
}

int ReadNumber(const nlohmann::json& object, const char* key)
{
    if (const auto number = ParseNumber<int>(ReadText(object, key)))
        return *number;
    throw BadRequest(fmt::format("{} is not a whole number", key));
}

int ReadCount(const nlohmann::json& object, const char* key)
{
    const int count = ReadNumber(object, key);
    if (count < 0)
        throw BadRequest(fmt::format("{} is below 0", key));
    return count;
}

} // namespace pennaro::RequestFields
