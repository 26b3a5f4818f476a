/*
 * Converts single JSON scalars into typed fields, with range checks for numbers, and reads loose
 * maps through a parsed document instead of slots. A failed check or a wrong kind throws before
 * the field is written.
 */
#include "data/save/text_reader.h"

#include <nlohmann/json.hpp>

namespace pennaro::Serializer {
namespace {

template <class Integer>
Integer IntegerOf(const Json& scalar)
{
    // Parsed non-negative numbers are unsigned and negative ones signed, so each is tested in its
    // own type; 1.0 is neither and is refused.
    const bool fits = scalar.is_number_unsigned()
                          ? std::in_range<Integer>(scalar.get<std::uint64_t>())
                          : scalar.is_number_integer() && std::in_range<Integer>(scalar.get<std::int64_t>());
    Expect(fits, "an integer in range");
    return scalar.get<Integer>();
}

} // namespace

std::string TextReader::TextOfPresent(const Json& value)
{
    // Fill would skip a null and leave a default value, which the caller could not tell from real
    // data.
    Expect(!value.is_null(), "a value");
    return Utilities::ConvertToJsonString(value);
}

void TextReader::Convert(const Json& scalar, bool& value)
{
    scalar.get_to(value);
}

void TextReader::Convert(const Json& scalar, int& number)
{
    number = IntegerOf<int>(scalar);
}

void TextReader::Convert(const Json& scalar, std::int64_t& number)
{
    number = IntegerOf<std::int64_t>(scalar);
}

void TextReader::Convert(const Json& scalar, float& number)
{
    // Tested as a double, since 1e39 would no longer be a finite float.
    Expect(std::abs(scalar.get<double>()) <= std::numeric_limits<float>::max(), "a number in range");
    scalar.get_to(number);
}

void TextReader::Convert(const Json& scalar, char32_t& letter)
{
    const std::u32string letters = ToCharacters(scalar.get_ref<const std::string&>());
    Expect(letters.size() == 1, "one character");
    letter = letters.front();
}

void TextReader::Convert(const Json& scalar, std::string& text)
{
    scalar.get_to(text);
}

template <>
LooseMap TextReader::Read(std::string_view text)
{
    return LooseMap(ParseJson(text));
}

template <>
std::vector<LooseMap> TextReader::Read(std::string_view text)
{
    std::vector<LooseMap> maps;
    for (Json& item : ParseJson(text).get<Json::array_t>())
        if (!item.is_null())
            maps.emplace_back(std::move(item));
    return maps;
}

} // namespace pennaro::Serializer
