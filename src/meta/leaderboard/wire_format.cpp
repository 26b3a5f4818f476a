/*
 * Builds the requests for the leaderboard server and reads the request id out of an answer.
 * Numbers are turned into text before they go in. A score request also carries a nested JSON text
 * about the player, which shrinks to the name and VIP flag when the full set would be too long for
 * the server's field.
 */
#include "meta/leaderboard/wire_format.h"

#include "data/content_queries.h"
#include "data/game_data.h"
#include "data/language_codes.h"
#include "engine/core/strings.h"
#include "platform/studio_fields.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pennaro::WireFormat {
namespace {

// Of the server's field, 160 characters are allowed for the keys and the punctuation.
constexpr std::size_t kMetadataOverhead = 160;

std::string RevenueText(float revenue)
{
    // Keeps up to seven significant digits and switches to an exponent for large values: 12.5
    // gives "12.5" and 100000000 gives "1E+08".
    return fmt::format("{:.7G}", revenue);
}

Json Identity(const GameData& player)
{
    return {{"user_name", player.userName}, {"is_vip", "True"}};
}

Json Statistics(const GameData& player)
{
    // When this is null, the current database is named instead.
    const LevelsDataBase* best = Utilities::GetDataBaseWithMostStars();
    // Each value has to be a text, because FitsItsField reads them as string references and the
    // library throws on another type.
    return {{"open", std::to_string(player.firstOpenInUnixTime)},
            {"version", player.gameVersion},
            {"ltv", RevenueText(player.totalLTV)},
            {"ad", RevenueText(player.totalAdRevenue)},
            {"purchas", "0"},
            {"db", NameOf(best ? best->dataBase : player.currentDataBase)},
            {"lang", Utilities::GetCurrentLangString()},
            {"inter", std::to_string(player.interstitialCounter)},
            {"reward", std::to_string(player.rewardedCounter)},
            {"coins", std::to_string(player.totalCoinsSpend)},
            {"invites", std::to_string(player.invitedFriends)}};
}

bool FitsItsField(const Json& metadata)
{
    // Values are counted in characters, not bytes, and the fixed overhead stands for the keys.
    // Values of 90 characters make 250, which must stay below the field's length; an equal length
    // is already too long.
    std::size_t length = kMetadataOverhead;
    for (const Json& value : metadata)
        length += ToCharacters(value.get_ref<const std::string&>()).size();
    return length < StudioFields::kMetadataFieldLength;
}

std::string MetadataText(const GameData& player)
{
    Json metadata = Identity(player);
    metadata.update(Statistics(player));
    // The statistics go in whole or not at all, so the text stays complete JSON that can be parsed
    // again.
    return Utilities::ConvertToJsonString(FitsItsField(metadata) ? metadata : Identity(player));
}

} // namespace

Json GlobalListRequest(int type, const std::string& userId)
{
    return {{"requestType", "getLeaderboardQuiz"}, {"type", std::to_string(type)}, {"userId", userId}};
}

Json LocalListRequest(int type, const std::string& userId)
{
    return {{"requestType", "getLocalLeaderboardQuiz"},
            {"type", std::to_string(type)},
            {"userId", userId},
            {"country", GameData::Instance().countryCode}};
}

Json PeriodIdRequest(int type, const std::string& leaderboardId)
{
    return {
        {"requestType", "getLeaderboardIdService"}, {"type", std::to_string(type)}, {"leaderboardId", leaderboardId}};
}

Json ScoreRequest(int type, const std::string& userId, const std::string& leaderboardId, int stars)
{
    // The metadata member is a text holding JSON, not a nested object. ServerAnswers parses such a
    // text to get user_name and is_vip for a row.
    const GameData& player = GameData::Instance();
    return {{"requestType", "updateLeaderboardQuiz"},
            {"type", std::to_string(type)},
            {"userId", userId},
            {"amount", std::to_string(stars)},
            {"seconderyAmount", std::to_string(player.coins)},
            {"country", player.countryCode},
            {"metadata", MetadataText(player)},
            {"leaderboardId", leaderboardId}};
}

std::string AnsweredId(const Json& element)
{
    // The ids 7 and "7" both give "7". A missing id makes at() throw, and one that is neither
    // number nor text makes get() throw.
    const Json& id = element.at("id");
    return id.is_number() ? id.dump() : id.get<std::string>();
}

} // namespace pennaro::WireFormat
