#include "studio/studio.h"
#include "studio/studio_server.h"
#include "support/fakes/fake_clock.h"
#include "support/temporary_folder.h"
#include "support/trickle.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <thread>

namespace pennaro {
namespace {

using nlohmann::json;

constexpr int kGames = 8;
constexpr int kRounds = 40;

std::string PlayerId(int game)
{
    return fmt::format("{:032}", game);
}

/// A game's all-time stars, and right behind them the list that should show them.
std::string ScoreAndList(int game, int stars)
{
    const json score{{"requestType", "updateLeaderboardQuiz"},
                     {"type", "19"},
                     {"userId", PlayerId(game)},
                     {"amount", std::to_string(stars)},
                     {"seconderyAmount", "0"},
                     {"country", "PE"},
                     {"metadata", "{}"},
                     {"leaderboardId", "all-time"},
                     {"id", "0"}};
    const json list{{"requestType", "getLeaderboardQuiz"}, {"type", "19"}, {"userId", PlayerId(game)}, {"id", "1"}};
    return json{{"requests", {score, list}}}.dump();
}

/// The body of the studio's answer, or none when it did not answer 200.
std::optional<std::string> Exchange(int port, const std::string& body)
{
    const Trickle connection(port);
    connection.Send(fmt::format("POST / HTTP/1.1\r\nHost: studio\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    const std::string answer = connection.AwaitClose();
    const std::size_t head = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 200") || head == std::string::npos)
        return std::nullopt;
    return answer.substr(head + 4);
}

/// What is wrong with a list that a game was given after posting its stars, if anything.
std::string FaultOf(const json& list, int game, int stars)
{
    const json& rows = list.at("result");
    for (std::size_t place = 0; place < rows.size(); ++place) {
        if (rows[place].at("userId") != PlayerId(game))
            continue;
        if (rows[place].at("amount") != std::to_string(stars))
            return "the list shows an older score";
        if (list.at("userResult") != std::to_string(place))
            return "the place is not that of the row";
        return "";
    }
    return "the list lacks the player";
}

TEST(ManyGamesAtOnce, EachSeesItsOwnScoreAndAPlaceThatMatchesItsRow)
{
    TemporaryFolder folder;
    FakeClock clock;
    Studio studio({.databaseFile = folder.Path() + "/studio.sqlite", .clock = clock});
    const StudioServer server(studio, "127.0.0.1", StudioServer::kAnyPort);

    std::vector<std::string> faults(kGames);
    {
        std::vector<std::jthread> games;
        for (int game = 0; game < kGames; ++game)
            games.emplace_back([&, game] {
                for (int round = 0; round < kRounds && faults[game].empty(); ++round) {
                    // Their scores keep overtaking each other.
                    const int stars = round * kGames + (game * 3) % kGames;
                    const auto answer = Exchange(server.Port(), ScoreAndList(game, stars));
                    faults[game] = answer ? FaultOf(json::parse(*answer).at(1).at("data"), game, stars) : "no answer";
                }
            });
    }

    for (int game = 0; game < kGames; ++game)
        EXPECT_EQ(faults[game], "") << game;
}

} // namespace
} // namespace pennaro
