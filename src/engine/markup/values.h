#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <string>
#include <string_view>
#include <vector>

// The kinds of value that an attribute can hold. Each reader answers whether the text was one; a type of another file
// becomes such a kind by having a ReadValue beside it.
namespace pennaro {

bool ReadValue(std::string_view text, std::string& value);
bool ReadValue(std::string_view text, bool& value);
bool ReadValue(std::string_view text, int& value);
bool ReadValue(std::string_view text, float& value);
bool ReadValue(std::string_view text, std::vector<float>& value);
/// "x y", or one number for both.
bool ReadValue(std::string_view text, Vec2& value);
/// "left top right bottom", "horizontal vertical", or one number for all.
bool ReadValue(std::string_view text, Margins& value);
/// "#RRGGBB" or the name of a theme colour, and optionally an alpha: "ink 0.5".
bool ReadValue(std::string_view text, Color& value);

} // namespace pennaro
