#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennaro {

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string ToCharacters(std::string_view text);
std::string ToUtf8(std::u32string_view characters);
std::string ToUtf8(char32_t character);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of spaces.
std::vector<std::string_view> Words(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

/// Changes only the letters A to Z, whatever the locale.
std::string ToLowerAscii(std::string_view text);

/// The number that is the whole of the text, whatever the locale; none when it is no such number or out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace pennaro
