#pragma once

namespace pennaro {

/// The values are stored in saves, as GameData::currentLanguage.
enum class GameLanguage {
    english,
    french,
    german,
    spanish,
    portugues,
    russion,
    polish,
    italian,
    hebrew,
    arabic,
    japanise,
    indonesia,
};

inline constexpr int kLanguageCount = 12;

} // namespace pennaro
