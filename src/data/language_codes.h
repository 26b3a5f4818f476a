#pragma once

#include <array>
#include <string_view>

namespace pennaro {

/// By language index.
inline constexpr std::array<std::string_view, 12> kLanguageCodes{"en", "fr", "de", "es", "pt", "ru",
                                                                 "pl", "it", "he", "ar", "ja", "id"};

namespace Utilities {

/// The interface language as the studio's server knows it: Indonesian counts as "en".
std::string_view GetCurrentLangString();

/// The index of the device's language; English when the game does not speak it.
int GetPlayerPhoneSystemLanguage();

} // namespace Utilities
} // namespace pennaro
