#pragma once

#include "data/game_data.h"

#include <span>

namespace pennaro {

/// Coins that are paid once, for visiting one of the studio's pages or for sharing the game.
struct SocialOffer {
    enum class Deed { follow, share };

    /// In the setting `socialLinks`, and the name of its row.
    std::string_view key;
    Deed deed;
    bool GameData::*isPaid;
    int reward;
    std::string_view event;
    std::string_view sound;
};

/// In the order in which they are paid.
std::span<const SocialOffer> SocialOffers();

/// The keys of the links, in the order in which their rows stand.
std::vector<std::string> ArrangeSocialOrder(const OrderedMap<std::string>& socialLinks);

} // namespace pennaro
