#pragma once

#include <cstddef>

/// The longest texts that the game sends the studio, in characters. The studio refuses longer ones, so that what it
/// keeps, and hands to every player who asks for a list, is never larger than what a game could have sent.
namespace pennaro::StudioFields {

/// A device id: this many hexadecimal digits.
inline constexpr std::size_t kPlayerIdLength = 32;
/// As the name dialog allows it to be typed.
inline constexpr std::size_t kUserNameLength = 18;
/// "WW" until the country is known.
inline constexpr std::size_t kCountryCodeLength = 2;
/// A score's metadata holds fewer characters than this: the game leaves its statistics out rather than go beyond.
inline constexpr std::size_t kMetadataFieldLength = 255;
/// A player's message, as the feedback dialog allows it to be typed.
inline constexpr std::size_t kFeedbackLength = 250;
/// Each message carries the sender's language code and the name of their content database.
inline constexpr std::size_t kLanguageCodeLength = 2;
inline constexpr std::size_t kDatabaseNameLength = 14;

} // namespace pennaro::StudioFields
