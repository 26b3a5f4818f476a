/*
 * Turns attribute text into typed values. The readers answer false for text that does not fit and
 * leave the error message to the caller; the value may have been changed even then. Lists of
 * numbers are the basis for points and margins, and colours may go through the theme.
 */
#include "engine/markup/values.h"

#include "engine/core/strings.h"
#include "engine/markup/library.h"

#include <algorithm>

namespace pennaro {
namespace {

template <class Number>
bool ReadNumber(std::string_view text, Number& value)
{
    const auto number = ParseNumber<Number>(text);
    value = number.value_or(0);
    return number.has_value();
}

bool ReadOpaqueColor(std::string_view text, Color& value)
{
    // A name without a theme entry stays as it is and fails the test for "#" below. An entry's
    // value must itself be in the "#" form, since it is not looked up again.
    if (const Element* entry = text.starts_with('#') ? nullptr : MarkupLibrary::ThemeEntry("Color", text))
        text = entry->FindAttribute("value") ? std::string_view(entry->FindAttribute("value")->value) : "";
    unsigned rgb = 0;
    // The end pointer must reach the end of the text: "#12G456" stops at the G and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end())
        return false;
    // "#FF8000" gives 255, 128 and 0, which become 1, about 0.5 and 0.
    const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255; };
    value = {channel(16), channel(8), channel(0), 1};
    return true;
}

} // namespace

bool ReadValue(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

bool ReadValue(std::string_view text, bool& value)
{
    value = text == "true";
    return value || text == "false";
}

bool ReadValue(std::string_view text, int& value)
{
    return ReadNumber(text, value);
}

bool ReadValue(std::string_view text, float& value)
{
    return ReadNumber(text, value);
}

bool ReadValue(std::string_view text, std::vector<float>& value)
{
    value.clear();
    // Stops at the first word that is not a number. Text without words gives an empty list and is
    // accepted, so the callers below check for that themselves.
    return std::ranges::all_of(Words(text),
                               [&](std::string_view word) { return ReadNumber(word, value.emplace_back()); });
}

bool ReadValue(std::string_view text, Vec2& value)
{
    std::vector<float> numbers;
    if (!ReadValue(text, numbers) || numbers.empty() || numbers.size() > 2)
        return false;
    // With a single number, front and back are the same element.
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ReadValue(std::string_view text, Margins& value)
{
    std::vector<float> numbers;
    // Only 1, 2 or 4 numbers divide 4 evenly; 3 leaves 1, and more than 4 leaves 4.
    if (!ReadValue(text, numbers) || numbers.empty() || 4 % numbers.size() != 0)
        return false;
    // "10 20" is repeated as 10, 20, 10, 20: left and right get 10, top and bottom 20.
    const auto side = [&numbers](std::size_t index) { return numbers[index % numbers.size()]; };
    value = {side(0), side(1), side(2), side(3)};
    return true;
}

bool ReadValue(std::string_view text, Color& value)
{
    const auto words = Words(text);
    if (words.empty() || words.size() > 2 || !ReadOpaqueColor(words[0], value))
        return false;
    // The second word replaces the alpha of 1 that ReadOpaqueColor has set.
    return words.size() == 1 || ReadNumber(words[1], value.a);
}

} // namespace pennaro
