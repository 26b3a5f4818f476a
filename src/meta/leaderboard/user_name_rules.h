#pragma once

#include <string>

namespace pennaro::UserNameRules {

/// The stored name of a player who has not chosen one.
inline constexpr std::string_view kUnnamed = "default";

/// Without the characters that a name may not hold.
std::string Filtered(std::string_view typed);
/// Knows the letters that a name may hold, the accented ones too.
std::string InUpperCase(std::string_view name);
/// Long enough, and fit to be shown to others.
bool IsAcceptable(std::string_view name);

/// Whatever the server calls a player, as one line that is short enough to stay legible.
std::u32string Presentable(std::string_view name);

} // namespace pennaro::UserNameRules
