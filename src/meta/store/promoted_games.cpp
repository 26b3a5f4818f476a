/*
 * Turns the loosely typed setting into a list of complete games, sorted for display. Each
 * candidate is read on its own, so a field that is refused costs that game and not the list. A
 * switched-off or unusable setting gives no list at all, whereas one without admitted games gives
 * an empty list. Inactive games stay in it with their flag, for the caller to skip.
 */
#include "meta/store/promoted_games.h"

#include "data/content/document_values.h"

#include <array>

namespace pennaro {
namespace {

using namespace DocumentValues;

/// No other game is ever shown, whatever the settings say.
constexpr std::array<std::string_view, 12> PACKAGES_ANDROID{
    "com.pennaro.belomi", "com.pennaro.cavuno", "com.pennaro.raduvu", "com.pennaro.dorela",
    "com.pennaro.fimaro", "com.pennaro.gulevi", "com.pennaro.kosuna", "com.pennaro.lutavo",
    "com.pennaro.mirudo", "com.pennaro.novesi", "com.pennaro.sopelu", "com.pennaro.tevano",
};

/// Booleans and integers may also come as text.
bool IsOn(const Json& map, std::string_view key)
{
    const Json value = map.value(key, Json());
    // The text "TRUE" is on but the text "1" is off, while as a number 1 or any other value but
    // zero is on. A missing key reads as null and is off.
    if (value.is_string())
        return ToLowerAscii(value.get<std::string>()) == "true";
    return value.is_number() ? value != 0 : value == true;
}

int IntegerAt(const Json& map, std::string_view key)
{
    if (!ValueAt(map, key).is_string())
        return Required<int>(map, key);
    // The text "12" gives 12, and text that is no number is refused. Refuse must not return,
    // because the number is read right after it.
    const std::optional<int> number = ParseNumber<int>(Required<std::string>(map, key));
    if (!number)
        Refuse(key, "is not an integer");
    return *number;
}

std::optional<PromotedGame> ReadGame(const Json& game, const std::string& iconHost)
{
    try {
        return PromotedGame{.id = IntegerAt(game, "id"),
                            .isActive = IsOn(game, "is_active"),
                            .order = IntegerAt(game, "order_android"),
                            .url = Required<std::string>(game, "android_url"),
                            .package = Required<std::string>(game, "android_package"),
                            .names = Required<LanguageTexts>(game, "app_names"),
                            .coins = IntegerAt(game, "coins"),
                            .icons = Required<LanguageTexts>(game, "icons"),
                            .iconHost = iconHost};
    } catch (const DocumentError&) {
        return std::nullopt;
    }
}

bool IsAdmitted(const PromotedGame& game)
{
    // Zero coins are allowed; a negative amount would take coins away on collecting.
    return game.coins >= 0 && std::ranges::count(PACKAGES_ANDROID, game.package) > 0;
}

} // namespace

std::optional<std::vector<PromotedGame>> ReadPromotedGames(const LooseMap& ourGames)
{
    const Json candidates = ourGames->value("games", Json());
    if (!IsOn(*ourGames, "is_active") || !candidates.is_array())
        return std::nullopt;

    const Json url = ourGames->value("url", Json());
    // A host that is not text does not cost the games their place.
    const std::string iconHost = url.is_string() ? url.get<std::string>() : "";
    std::vector<PromotedGame> games;
    for (const Json& candidate : candidates)
        if (auto game = ReadGame(candidate, iconHost); game && IsAdmitted(*game))
            games.push_back(std::move(*game));
    // Games with equal order keep the sequence they have in the setting.
    std::ranges::stable_sort(games, {}, &PromotedGame::order);
    return games;
}

} // namespace pennaro
