/*
 * Turns the server's loosely typed JSON into a list of rows or a new period id. Lookups go through
 * Member and TextAt, so a number or flag reads the same whether it came as text or as a native
 * JSON value. ReadList builds its rows with ReadRow, then either notes the player's index or
 * appends helper rows.
 */
#include "meta/leaderboard/server_answers.h"

#include "engine/core/strings.h"

#include <nlohmann/json.hpp>

namespace pennaro::ServerAnswers {
namespace {

/// Up to here a row is VIP by its own metadata, and above by its id.
constexpr int kMostStarsOfANewcomer = 20;
/// Room for the pinned row, under a list that the player is not in.
constexpr std::size_t kHelpRows = 2;

const Json& Member(const Json& object, const char* key)
{
    static const Json nothing;
    // On a value that is not an object, find gives end(), so lookups can be chained without
    // checking each level. The static null keeps the returned reference valid.
    const auto member = object.find(key);
    return member == object.end() ? nothing : *member;
}

std::string TextAt(const Json& object, const char* key)
{
    const Json& value = Member(object, key);
    if (value.is_string())
        return value;
    // 12 becomes "12" and true becomes "true", while null, arrays and objects become an empty
    // text.
    return value.is_number() || value.is_boolean() ? value.dump() : "";
}

int NumberAt(const Json& object, const char* key)
{
    return ParseNumber<int>(TextAt(object, key)).value_or(0);
}

bool FlagAt(const Json& object, const char* key)
{
    // Case does not matter: "True" is set and "False" is not. Other non-empty text counts as set,
    // even "0".
    const std::string text = ToLowerAscii(TextAt(object, key));
    return !text.empty() && text != "false";
}

bool IsVip(const LeaderBoardPlayerStats& row, std::string_view userId, const Json& metadata, std::string_view goldNames)
{
    if (userId.empty())
        return false;
    // Needs stars and isUser already filled in, as ReadRow does.
    if (row.isUser || row.stars <= kMostStarsOfANewcomer)
        return FlagAt(metadata, "is_vip");
    return ToCharacters(goldNames).find(ToCharacters(userId).front()) != std::u32string::npos;
}

LeaderBoardPlayerStats ReadRow(const Json& element, std::string_view playerId, std::string_view goldNames)
{
    const std::string userId = TextAt(element, "userId");
    LeaderBoardPlayerStats row{.stars = NumberAt(element, "amount"),
                               .userName = "user",
                               .countryCode = TextAt(element, "country"),
                               .isUser = userId == playerId};

    // The metadata is JSON inside a text. If it does not parse to an object, the name stays
    // "user".
    if (const auto metadata = ParseJson(TextAt(element, "metadata")); metadata.is_object()) {
        row.userName = TextAt(metadata, "user_name");
        row.isVIP = IsVip(row, userId, metadata, goldNames);
    }
    return row;
}

} // namespace

std::optional<std::string> NewPeriodId(const Json& answer)
{
    const Json& data = Member(answer, "data");
    if (TextAt(data, "message") != "wrong leaderboard id")
        return std::nullopt;
    return TextAt(data, "leaderboardId");
}

LeaderBoardObject ReadList(const Json& answer, std::string_view playerId, std::string_view goldNames)
{
    const Json& data = Member(answer, "data");
    LeaderBoardObject list{.userPlace = NumberAt(data, "userResult")};
    auto& rows = list.LeaderBoard;

    if (const Json& result = Member(data, "result"); result.is_array()) {
        // The index counts from 0, so a match in the third row gives 2. If several rows match, the
        // last one wins.
        for (const Json& element : result)
            if (rows.emplace_back(ReadRow(element, playerId, goldNames)).isUser)
                list.userIndex = static_cast<int>(rows.size()) - 1;
    }
    if (list.userIndex == LeaderBoardObject::kNotListed)
        rows.insert(rows.end(), kHelpRows, {.isHelpCell = true});
    return list;
}

} // namespace pennaro::ServerAnswers
