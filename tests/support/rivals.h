#pragma once

#include "support/player.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace pennaro {

/// Another player of the same studio.
struct Rival {
    std::string name;
    int stars = 0;
    std::string country = "US";
    /// Its first character decides whether the name is drawn in gold.
    std::string userId = "a-" + name;
};

/// Posts the rival's stars for all three periods.
void Post(Studio& studio, const Rival& rival);
/// So many rivals from a few countries, with 1000 stars, 995, 990 and so on.
void PostCrowd(Studio& studio, int count);

/// Makes every listed row pass through `change` on its way to the game, as from a server that keeps whatever it is
/// sent, which this studio does not.
void AlterListedRows(Player& player, std::function<void(nlohmann::json& row)> change);

/// For a player who has entered the leaderboards, and whose stars belong to the current periods.
Player::Preparation Ranked(std::string name, int stars);

/// From the home screen, up to where the screen has nothing more to wait for.
void OpenLeaderBoard(Player& player);
void AwaitLeaderBoard(Player& player);
/// The names on the rows that are in view, from the top.
std::vector<std::string> ListedNames(const Player& player);

} // namespace pennaro
