/*
 * Puts rivals on the leaderboards by sending the studio the requests a game would send, and reads
 * back the rows that the player's list shows. Ranked() gives the player's own records the same
 * period ids as Post() uses, so that both belong to the same boards. AlterListedRows() stands
 * between the studio and the game and edits the answers in passing. ListedNames() needs an open
 * board, which OpenLeaderBoard() provides.
 */
#include "support/rivals.h"

#include "data/game_data.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/text.h"
#include "studio/studio.h"

#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

// The periods in which the fake clock starts.
constexpr const char* kAllTimeId = "all-time";
// Must agree with the month below and with the clock: ISO week 24 of 2025 runs from 9 to 15 June.
constexpr const char* kWeekId = "2025-W24";
constexpr const char* kMonthId = "2025-06";

} // namespace

void Post(Studio& studio, const Rival& rival)
{
    using nlohmann::json;
    json batch;
    // Pairs each type with its period's id. Amounts travel as strings, and the metadata is JSON
    // dumped into a string of its own.
    for (const auto& [type, periodId] : {std::pair("19", kAllTimeId), {"20", kWeekId}, {"21", kMonthId}})
        batch["requests"].push_back({{"requestType", "updateLeaderboardQuiz"},
                                     {"type", type},
                                     {"userId", rival.userId},
                                     {"amount", std::to_string(rival.stars)},
                                     {"seconderyAmount", "0"},
                                     {"country", rival.country},
                                     {"metadata", json{{"user_name", rival.name}, {"is_vip", "True"}}.dump()},
                                     {"leaderboardId", periodId},
                                     {"id", type}});
    studio.Answer({.url = std::string(kStudioAddress), .method = HttpRequest::Method::post, .body = batch.dump()});
}

void PostCrowd(Studio& studio, int count)
{
    constexpr std::array kNames{"AMARA", "swift_otter", "JOÃO", "KENJI", "polar_fox", "INÉS", "MAX POWER"};
    constexpr std::array kCountries{"KE", "US", "BR", "JP", "CA", "ES", "DE", "IN"};
    for (int index = 0; index < count; ++index) {
        const auto turn = static_cast<std::size_t>(index);
        // Index 8 gives "swift_otter9" from KE with 960 stars and the id "a-8"; every third index,
        // from 0, gets "1-" instead. Stars stay at zero or above up to a count of 201.
        Post(studio, {.name = kNames[turn % kNames.size()] + std::to_string(index + 1),
                      .stars = 1000 - 5 * index,
                      .country = kCountries[turn % kCountries.size()],
                      .userId = (index % 3 == 0 ? "1-" : "a-") + std::to_string(index)});
    }
}

void AlterListedRows(Player& player, std::function<void(nlohmann::json& row)> change)
{
    // Replaces the server set by the Player's constructor and asks the studio directly, so a
    // second call supplants the first change and does not add to it.
    player.platform.http.server = [&player, change = std::move(change)](const HttpRequest& request) {
        HttpResponse response = player.studio->Answer(request);
        // A body that is no JSON parses to a discarded value, which is no array, so the response
        // goes on unchanged.
        auto answers = nlohmann::json::parse(response.body, nullptr, /*allow_exceptions=*/false);
        if (!answers.is_array())
            return response;
        for (nlohmann::json& answer : answers)
            if (answer.contains("data") && answer["data"].contains("result"))
                for (nlohmann::json& row : answer["data"]["result"])
                    change(row);
        response.body = answers.dump();
        return response;
    };
}

Player::Preparation Ranked(std::string name, int stars)
{
    return [name = std::move(name), stars](GameData& record, LevelsDataBase& progress) {
        record.userName = name;
        record.isEnterLeaderBoard = true;
        record.allTimeId = kAllTimeId;
        record.weekId = kWeekId;
        record.monthId = kMonthId;
        progress.stars = progress.weekStars = progress.monthStars = stars;
    };
}

void OpenLeaderBoard(Player& player)
{
    player.Tap("leaderBoardMenu");
    player.WaitFor("leaderBoard/board");
    AwaitLeaderBoard(player);
}

void AwaitLeaderBoard(Player& player)
{
    player.WaitUntil([&player] { return !player.Sees("leaderBoard/waiting"); });
    player.Wait(0.4s);
}

std::vector<std::string> ListedNames(const Player& player)
{
    std::vector<std::string> names;
    // A cell whose name is hidden is passed over, so the result can be shorter than the list of
    // cells.
    for (Node* row : player.Find("board/list").Get<RecyclingList>()->Cells())
        if (Node* name = row->Find("name"); name->IsShown())
            names.push_back(name->Get<Text>()->Content());
    return names;
}

} // namespace pennaro
