/*
 * Builds the JSON text of a setting that lists promoted games, one entry per game inside a common
 * wrapper.
 */
#pragma once

#include <nlohmann/json.hpp>

namespace pennaro {

/// A game of the setting "ourGames", with the package "com.pennaro.NAME".
inline nlohmann::ordered_json PromotedGameSetting(const std::string& name, int order)
{
    // The one number is id, order and the measure of the coins: order 2 gives id 2 and 200 coins.
    return {{"id", order},
            {"is_active", true},
            {"order_android", order},
            {"android_url", "https://store.pennaro.example/" + name},
            {"android_package", "com.pennaro." + name},
            {"app_names", {{"en", name}}},
            {"coins", 100 * order},
            {"icons", {{"en", name + ".png"}}}};
}

inline std::string OurGamesSetting(const std::vector<nlohmann::ordered_json>& games)
{
    return nlohmann::ordered_json{{"is_active", true}, {"url", "https://icons.example/"}, {"games", games}}.dump();
}

} // namespace pennaro
