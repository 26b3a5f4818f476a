#include "studio/leaderboard_service.h"

#include "platform/clock.h"
#include "platform/studio_fields.h"
#include "studio/request_fields.h"
#include "studio/studio_store.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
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

/// Past its levels, the champions quiz gives a star for every question solved, and may be played again and again. No
/// player solves a question a second: the star alone flies for longer.
constexpr std::int64_t kChampionStarsPerDay = kSecondsPerDay;
constexpr std::int64_t kDaysPerWeek = 7;
constexpr std::int64_t kLongestMonthDays = 31;
/// 1 January 2025: no game was played before.
constexpr std::int64_t kFirstDayOfPlay = 1'735'689'600;

constexpr const char* kTooManyNewPlayers = "too many new players from this address";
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

json Refusal(const json& request, std::string_view reason)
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

std::string Quoted(const std::string& text)
{
    return json(text).dump();
}

/// With its keys in the order in which a tree of JSON writes them, as every other answer is written.
void WriteRow(std::string& text, const Score& score)
{
    fmt::format_to(std::back_inserter(text), R"({{"amount":"{}","country":{},"metadata":{},"userId":{}}})", score.stars,
                   Quoted(score.country), Quoted(score.metadata), Quoted(score.userId));
}

bool IsUpdate(const json& request)
{
    return request.is_object() && request.value("requestType", json()) == "updateLeaderboardQuiz";
}

/// The answer array as JSON text, written in the requests' order as their answers come. It keeps the room of every
/// refusal still to come, and refuses an answer that would not fit beside them: a body of the largest size holds so
/// few requests that their refusals take less than the whole answer.
class AnswerArray {
public:
    /// The requests past the first `served` are refused as too many.
    AnswerArray(const json& requests, std::size_t served) : requests(requests), served(served)
    {
        for (std::size_t index = 0; index < requests.size(); ++index)
            refusalsToCome += RefusalOf(index).size() + 1;
    }

    /// The answer to the next request.
    void Add(std::string_view answer)
    {
        const std::string refusal = RefusalOf(written);
        refusalsToCome -= refusal.size() + 1;
        // With a comma after each, or the closing bracket.
        const bool fits = text.size() + answer.size() + 1 + refusalsToCome <= LeaderboardService::kLargestAnswer;
        Write(fits ? answer : refusal);
    }

    /// With the refusals of the requests left.
    std::string Text() &&
    {
        while (written < requests.size())
            Write(RefusalOf(written));
        return std::move(text) + ']';
    }

private:
    std::string RefusalOf(std::size_t index) const
    {
        return Refusal(requests[index], index < served ? kAnswerTooLong : LeaderboardService::kBatchTooLong).dump();
    }

    void Write(std::string_view element)
    {
        if (written++ > 0)
            text += ',';
        text += element;
    }

    const json& requests;
    std::size_t served;
    std::size_t refusalsToCome = 0;
    std::size_t written = 0;
    std::string text = "[";
};

} // namespace

std::string LeaderboardService::AnswerBatch(const json& requests)
{
    const std::size_t served = std::min(requests.size(), kLargestBatch);
    // Those of the scores. A list's answer is written out as soon as it is read, so that one at a time is held.
    std::vector<std::string> answers(served);
    // Read and checked before the writer's turn, which then has only the rows to write.
    std::vector<ScoreToKeep> scores;
    bool hasOthers = false;
    for (std::size_t index = 0; index < served; ++index) {
        if (IsUpdate(requests[index]))
            answers[index] = Answer(requests[index], [&] { return Update(requests[index], index, scores).dump(); });
        else
            hasOthers = true;
    }
    if (!scores.empty())
        store.Write([&](StoreConnection& writer) {
            for (const ScoreToKeep& kept : scores) {
                if (Admits(writer, kept.score.userId))
                    writer.Keep(kept.type, kept.periodId, kept.score);
                else
                    answers[kept.index] = Refusal(requests[kept.index], kTooManyNewPlayers).dump();
            }
        });

    AnswerArray array(requests, served);
    // After the writes, so that the lists show them.
    const auto answerAll = [&](const StoreConnection* reader) {
        for (std::size_t index = 0; index < served; ++index)
            array.Add(IsUpdate(requests[index]) ? answers[index] : Answer(requests[index], [&] {
                return Serve(requests[index], *reader);
            }));
    };
    if (hasOthers)
        store.Read([&](const StoreConnection& reader) { answerAll(&reader); });
    else
        answerAll(nullptr);
    return std::move(array).Text();
}

std::string LeaderboardService::Answer(const json& request, const std::function<std::string()>& serve)
{
    json refusal;
    try {
        refusal.emplace("id", ReadText(request, "id", kLongestRequestId));
        const std::string data = serve();
        return fmt::format(R"({{"data":{},"id":{}}})", data, refusal["id"].dump());
    } catch (const BadRequest& mistake) {
        refusal["errorId"] = mistake.what();
    }
    return refusal.dump();
}

std::string LeaderboardService::Serve(const json& request, const StoreConnection& scores) const
{
    const std::string requestType = ReadText(request, "requestType");
    if (requestType == "getLeaderboardQuiz")
        return List(request, std::nullopt, scores);
    if (requestType == "getLocalLeaderboardQuiz")
        return List(request, ReadCountry(request), scores);
    if (requestType == "getLeaderboardIdService")
        return VerdictOnId(ReadText(request, "leaderboardId"), CurrentPeriodId(request)).dump();
    throw BadRequest("requestType is unknown");
}

json LeaderboardService::Update(const json& request, std::size_t index, std::vector<ScoreToKeep>& scores) const
{
    const Score score{.userId = ReadUserId(request),
                      .stars = ReadCount(request, "amount"),
                      .coins = ReadCount(request, "seconderyAmount"),
                      .country = ReadCountry(request),
                      .metadata = ReadMetadata(request)};
    const std::string heldId = ReadText(request, "leaderboardId");
    const std::string currentId = CurrentPeriodId(request);
    const int type = ReadNumber(request, "type");
    if (score.stars > MostStars(type))
        throw BadRequest("amount is more than anyone can earn");
    if (heldId == currentId)
        scores.push_back({.index = index, .type = type, .periodId = currentId, .score = score});
    return VerdictOnId(heldId, currentId);
}

bool LeaderboardService::Admits(StoreConnection& writer, const std::string& userId) const
{
    if (sender.empty() || writer.Knows(userId))
        return true;
    const std::int64_t hourAgo = unixSeconds - kSecondsPerHour;
    if (writer.ArrivalsFrom(sender, hourAgo) >= kNewPlayersPerHour)
        return false;
    writer.KeepArrival(sender, unixSeconds, hourAgo);
    return true;
}

int LeaderboardService::MostStars(int type) const
{
    if (!mostQuestions)
        return std::numeric_limits<int>::max();
    std::int64_t days = kLongestMonthDays;
    if (type == kWeek)
        days = kDaysPerWeek;
    else if (type == kAllTime)
        days = std::max<std::int64_t>(0, (unixSeconds - kFirstDayOfPlay) / kSecondsPerDay) + 1;
    return static_cast<int>(
        std::min<std::int64_t>(*mostQuestions + days * kChampionStarsPerDay, std::numeric_limits<int>::max()));
}

std::string LeaderboardService::List(const json& request, std::optional<std::string> country,
                                     const StoreConnection& scores) const
{
    const Ranking ranking{CurrentPeriodId(request), std::move(country)};
    const std::string userId = ReadUserId(request);
    const BestList& best = BestOf(ranking, scores);
    // In the list, where players of the same stars and coins follow their ids, a place is always its row's.
    const auto row = std::ranges::find(best.scores, userId, &Score::userId);
    const int place = row != best.scores.end() ? static_cast<int>(row - best.scores.begin())
                                               : scores.PlaceOf(userId, ranking).value_or(kNoPlace);
    return fmt::format(R"({{"result":[{}],"userResult":"{}"}})", best.rows, place);
}

const LeaderboardService::BestList& LeaderboardService::BestOf(const Ranking& ranking,
                                                               const StoreConnection& scores) const
{
    auto [list, isNew] = bestLists.try_emplace({ranking.periodId, ranking.country});
    if (!isNew)
        return list->second;
    list->second.scores = scores.Best(ranking, kListLength);
    // Written straight out: a tree of the rows took several times as long as reading them, and as much memory again.
    for (const Score& score : list->second.scores) {
        if (!list->second.rows.empty())
            list->second.rows += ',';
        WriteRow(list->second.rows, score);
    }
    return list->second;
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
