#pragma once

#include "data/json.h"

#include <optional>

namespace pennaro {

/// One of the studio's other games.
struct PromotedGame {
    int id = 0;
    bool isActive = false;
    int order = 0;
    std::string url;
    std::string package;
    LanguageTexts names;
    int coins = 0;
    /// File names, and the address that they are appended to.
    LanguageTexts icons;
    std::string iconHost;
};

/// The admitted games of the setting `ourGames` in display order, or nothing while the cross-promotion is off. The
/// setting comes from outside: a game that makes no sense is left out.
std::optional<std::vector<PromotedGame>> ReadPromotedGames(const LooseMap& ourGames);

} // namespace pennaro
