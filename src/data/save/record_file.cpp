#include "data/save/record_file.h"

#include <fmt/core.h>

namespace pennaro::RecordFile {

const Json* GetData(const Json& file, std::string_view key)
{
    const auto value = file.find(key);
    return value == file.end() || value->is_null() ? nullptr : &*value;
}

Json WriteFloat(float number)
{
    // JSON has no infinity, and one such total must not cost the player the whole save.
    return std::isfinite(number) ? Json::parse(fmt::format("{}", number)) : Json();
}

std::string TextOf(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool ParseBool(std::string text)
{
    text = ToLowerAscii(text);
    Serializer::Expect(text == "true" || text == "false", "true or false");
    return text == "true";
}

} // namespace pennaro::RecordFile
