#include "studio/leaderboard_service.h"

#include "platform/studio_fields.h"
#include "studio/request_fields.h"
#include "studio/studio_store.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace pennaro {
namespace {

using nlohmann::json;
using RequestFields::ReadCount;
using RequestFields::ReadNumber;
using RequestFields::ReadText;

constexpr int kAllTime = 19;
constexpr int kWeek = 20;
constexpr int kMonth = 21;
constexpr int kListLength = 100;
constexpr int kNoPlace = -1;
/// The game numbers its requests with an int.
constexpr std::size_t kLongestRequestId = std::numeric_limits<int>::digits10 + 1;

constexpr const char* kBatchTooLong = "over 32 requests";
constexpr const char* kAnswerTooLong = "the answer is full";

std::string ReadUserId(const json& request)
{
    std::string userId = ReadText(request, "userId", StudioFields::kPlayerIdLength);
    if (userId.empty())
        throw BadRequest("userId is empty");
    return userId;
}

std::string ReadCountry(const json& request)
{
    return ReadText(request, "country", StudioFields::kCountryCodeLength);
}

/// Other players see the name inside; the rest is handed back as it came.
std::string ReadMetadata(const json& request)
{
    std::string metadata = ReadText(request, "metadata", StudioFields::kMetadataFieldLength - 1);
    const json parsed = json::parse(metadata, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object() && parsed.contains("user_name"))
        ReadText(parsed, "user_name", StudioFields::kUserNameLength);
    return metadata;
}

json Refusal(const json& request, const char* reason)
{
    json refusal{{"errorId", reason}};
    if (const auto id = request.find("id"); id != request.end() && id->is_string())
        refusal["id"] = *id;
    return refusal;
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

std::string LeaderboardService::AnswerBatch(const json& requests)
{
    // Each request starts out refused, so that the refusals always have their room. A body of the largest size holds
    // so few requests that their refusals take less than the whole answer.
    std::vector<std::string> answers;
    std::size_t length = 1;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        answers.push_back(Refusal(requests[index], index < kLargestBatch ? kAnswerTooLong : kBatchTooLong).dump());
        length += answers.back().size() + 1;
    }
    for (std::size_t index = 0; index < std::min(requests.size(), kLargestBatch); ++index) {
        std::string answer = Answer(requests[index]).dump();
        const std::size_t others = length - answers[index].size();
        if (others + answer.size() <= kLargestAnswer) {
            length = others + answer.size();
            answers[index] = std::move(answer);
        }
    }
    return fmt::format("[{}]", fmt::join(answers, ","));
}

json LeaderboardService::Answer(const json& request)
{
    json answer;
    try {
        answer.emplace("id", ReadText(request, "id", kLongestRequestId));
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
        return List(request, ReadCountry(request));
    if (requestType == "getLeaderboardIdService")
        return VerdictOnId(ReadText(request, "leaderboardId"), CurrentPeriodId(request));
    if (requestType == "updateLeaderboardQuiz")
        return Update(request);
    throw BadRequest("requestType is unknown");
}

json LeaderboardService::Update(const json& request)
{
    const Score score{.userId = ReadUserId(request),
                      .stars = ReadCount(request, "amount"),
                      .coins = ReadCount(request, "seconderyAmount"),
                      .country = ReadCountry(request),
                      .metadata = ReadMetadata(request)};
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
