#pragma once

#include "localisation/game_language.h"

#include <array>
#include <string_view>

namespace pennaro {

/// One text in every language. Hebrew and Arabic are in reading order, unshaped.
struct Row {
    std::string_view en, fr, de, es, pt, ru, pl, it, he, ar, ja, id;

    /// In the order of GameLanguage.
    constexpr std::array<std::string_view, kLanguageCount> Entries() const
    {
        return {en, fr, de, es, pt, ru, pl, it, he, ar, ja, id};
    }

    constexpr std::string_view operator[](GameLanguage language) const
    {
        return Entries().at(static_cast<std::size_t>(language));
    }
};

} // namespace pennaro
