#include "studio/leaderboard_service.h"

#include "studio/request_fields.h"
#include "studio/studio_store.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

using nlohmann::json;
using RequestFields::ReadNumber;
using RequestFields::ReadText;

constexpr int kAllTime = 19;
constexpr int kWeek = 20;
constexpr int kMonth = 21;
constexpr int kListLength = 100;
constexpr int kNoPlace = -1;

std::string ReadUserId(const json& request)
{
    std::string userId = ReadText(request, "userId");
    if (userId.empty())
        throw BadRequest("userId is empty");
    return userId;
}

json VerdictOnId(const std::string& heldId, const std::string& currentId)
{
    return {{"message", heldId == currentId ? "ok" : "wrong leaderboard id"}, {"leaderboardId", currentId}};
}

json RowOf(const Score& score)
{
    return {{"userId", score.userId},
            {"amount", std::to_string(score.stars)},
            {"country", score.country},
            {"metadata", score.metadata}};
}

} // namespace

json LeaderboardService::Answer(const json& request)
{
    json answer;
    try {

        answer.emplace("id", ReadText(request, "id"));
        answer.emplace("data", Serve(request));
    } catch (const BadRequest& mistake) {
        answer["errorId"] = mistake.what();
    }
    return answer;
}

json LeaderboardService::Serve(const json& request)
{
    const std::string requestType = ReadText(request, "requestType");
    if (requestType == "getLeaderboardQuiz")
        return List(request, std::nullopt);
    if (requestType == "getLocalLeaderboardQuiz")
        return List(request, ReadText(request, "country"));
    if (requestType == "getLeaderboardIdService")
        return VerdictOnId(ReadText(request, "leaderboardId"), CurrentPeriodId(request));
    if (requestType == "updateLeaderboardQuiz")
        return Update(request);
    throw BadRequest("requestType is unknown");
}

json LeaderboardService::Update(const json& request)
{
    const Score score{.userId = ReadUserId(request),
                      .stars = ReadNumber(request, "amount"),
                      .coins = ReadNumber(request, "seconderyAmount"),
                      .country = ReadText(request, "country"),
                      .metadata = ReadText(request, "metadata")};
    const std::string heldId = ReadText(request, "leaderboardId");
    const std::string currentId = CurrentPeriodId(request);
    if (heldId == currentId)
        store.Keep(ReadNumber(request, "type"), currentId, score);
    return VerdictOnId(heldId, currentId);
}

json LeaderboardService::List(const json& request, std::optional<std::string> country) const
{
    const Ranking ranking{CurrentPeriodId(request), std::move(country)};
    const int place = store.PlaceOf(ReadUserId(request), ranking).value_or(kNoPlace);
    json rows = json::array();
    for (const Score& score : store.Best(ranking, kListLength))
        rows.push_back(RowOf(score));
    return {{"result", std::move(rows)}, {"userResult", std::to_string(place)}};
}

std::string LeaderboardService::CurrentPeriodId(const json& request) const
{
    switch (ReadNumber(request, "type")) {
    case kAllTime:
        return "all-time";
    case kWeek:
        return fmt::format("{:%G-W%V}", fmt::gmtime(unixSeconds));
    case kMonth:
        return fmt::format("{:%Y-%m}", fmt::gmtime(unixSeconds));
    default:
        throw BadRequest("type is unknown");
    }
}

} // namespace pennaro
