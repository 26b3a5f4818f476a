/*
 * Appends single values, keys and closing brackets to the text, sparing strings that need no
 * escaping the trip through the JSON library.
 */
#include "data/save/text_writer.h"

#include "engine/core/strings.h"

#include <nlohmann/json.hpp>
#include <utf8cpp/utf8.h>

namespace pennaro::Serializer {
namespace {

// The byte must be unsigned: as a signed char, the bytes of a letter beyond ASCII would be
// negative and count as below a space.
bool NeedsEscape(unsigned char byte)
{
    return byte < ' ' || byte == '"' || byte == '\\';
}

} // namespace

void TextWriter::Add(float number)
{
    text += Json(number).dump();
}

void TextWriter::Add(char32_t letter)
{
    Add(ToUtf8(letter));
}

void TextWriter::Add(const std::string& value)
{
    if (std::ranges::none_of(value, NeedsEscape) && utf8::is_valid(value))
        text.append(1, '"').append(value).append(1, '"');
    else
        text += Utilities::ConvertToJsonString(value);
}

void TextWriter::AddKey(const std::string& key)
{
    Add(key);
    text += ':';
}

void TextWriter::Close(char bracket)
{
    if (text.back() == ',')
        text.pop_back();
    text += bracket;
}

} // namespace pennaro::Serializer
