#pragma once

#include <string>
#include <string_view>

namespace pennaro {

/// The text as it is seen from left to right, line by line: letters in their joined forms, no diacritics, and
/// Arabic-Indic digits in place of ASCII ones.
std::string ShapeArabic(std::string_view text);

} // namespace pennaro
