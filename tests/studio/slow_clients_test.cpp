#include "studio/studio.h"
#include "studio/studio_server.h"
#include "support/fakes/fake_clock.h"
#include "support/loopback_studio.h"
#include "support/temporary_folder.h"
#include "support/trickle.h"

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <thread>

namespace pennaro {
namespace {

using nlohmann::json;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kPlayer(32, 'a');

std::string ListBatch()
{
    return json{
        {"requests", {{{"requestType", "getLeaderboardQuiz"}, {"type", "19"}, {"userId", kPlayer}, {"id", "1"}}}}}
        .dump();
}

std::string ScoreBatch()
{
    return json{{"requests",
                 {{{"requestType", "updateLeaderboardQuiz"},
                   {"type", "19"},
                   {"userId", kPlayer},
                   {"amount", "7"},
                   {"seconderyAmount", "0"},
                   {"country", "PE"},
                   {"metadata", "{}"},
                   {"leaderboardId", "all-time"},
                   {"id", "0"}}}}}
        .dump();
}

std::string HeadOfPost(std::size_t bodySize)
{
    return fmt::format(
        "POST / HTTP/1.1\r\nHost: studio\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n", bodySize);
}

std::string WholePost(const std::string& body)
{
    return HeadOfPost(body.size()) + body;
}

/// Connections from `addresses` addresses of 127.0.1.0/24, as many from each, that have sent `start`.
std::vector<Trickle> Connect(int port, int count, int addresses, const std::string& start)
{
    std::vector<Trickle> clients;
    for (int client = 0; client < count; ++client) {
        clients.emplace_back(port, fmt::format("127.0.1.{}", 1 + client % addresses));
        clients.back().Send(start);
    }
    return clients;
}

/// Sends each client a little more twice a second, so that none pauses for as long as a game may.
std::jthread Drip(std::vector<Trickle>& clients, std::string_view more)
{
    return std::jthread([&clients, more](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(500ms);
            for (const Trickle& client : clients)
                client.Send(more);
        }
    });
}

class SlowClients : public testing::Test {
protected:
    HttpResponse PostFromTheGame(std::string body)
    {
        return loopback.Exchange({.url = std::string(kStudioAddress),
                                  .method = HttpRequest::Method::post,
                                  .contentType = "application/json",
                                  .body = std::move(body)});
    }

    FakeClock clock;
    LoopbackStudio loopback{clock};
};

TEST_F(SlowClients, HundredsThatTrickleTheirHeadersInLeaveAGameAnsweredAndAreCutOffAtTheirDeadline)
{
    std::vector<Trickle> slow = Connect(loopback.server.Port(), 600, 30, "POST / HTTP/1.1\r\n");
    const std::jthread drip = Drip(slow, "X-Slow: yes\r\n");

    const HttpResponse answer = PostFromTheGame(ListBatch());

    EXPECT_TRUE(answer.Succeeded()) << answer.error;
    EXPECT_TRUE(std::ranges::none_of(slow, &Trickle::IsAnswered)) << "the game waited for a slow client's deadline";
    // They never pause, and are cut off all the same; past the first that is not, each would wait for its watchdog.
    for (const Trickle& client : slow)
        ASSERT_EQ(client.AwaitClose(), "");
}

TEST_F(SlowClients, EndlessHeadersAreRefusedAfterAFewKilobytes)
{
    constexpr std::size_t kMegabyte = std::size_t{1024} * 1024;
    std::string shortHeaders;
    for (int header = 0; header < 4096; ++header)
        shortHeaders += "X-Flood: yes\r\n";
    const std::pair<std::string, std::string> floods[] = {
        {"GET /", std::string(64 * 1024, 'a')},
        {"GET / HTTP/1.1\r\n", std::string(8 * 1024, 'X') + ": y\r\n"},
        {"GET / HTTP/1.1\r\n", shortHeaders}};
    for (const auto& [start, more] : floods) {
        const Trickle flood(loopback.server.Port());
        flood.Send(start);
        std::size_t sent = 0;
        while (sent < 32 * kMegabyte && flood.Send(more))
            sent += more.size();

        EXPECT_LT(sent, 8 * kMegabyte) << start << more.substr(0, 16);
        EXPECT_THAT(flood.AwaitClose(), testing::Not(HasSubstr("still open"))) << start << more.substr(0, 16);
    }
    EXPECT_TRUE(PostFromTheGame(ListBatch()).Succeeded());
}

TEST(SlowClientsAtOneAddress, PastTheAddressCapAreRefusedAtOnceAndOthersAreServed)
{
    FakeClock clock;
    LoopbackStudio loopback(clock, {.connectionsPerAddress = 4});
    const std::vector<Trickle> slow = Connect(loopback.server.Port(), 4, 1, "POST / HTTP/1.1\r\n");

    const Trickle oneTooMany(loopback.server.Port(), "127.0.1.1");
    EXPECT_EQ(oneTooMany.AwaitClose(), "");
    EXPECT_TRUE(std::ranges::none_of(slow, &Trickle::IsAnswered));
    EXPECT_TRUE(loopback.Exchange({.url = std::string(kStudioAddress) + "ping"}).Succeeded());
}

TEST(BusyStudio, ARequestPastTheHandlersAndTheirQueueIsTurnedAwayAtOnce)
{
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/studio.sqlite";
    FakeClock clock;
    LoopbackStudio loopback(clock, {.handlers = 1, .waitingRequests = 1}, file);
    const HttpRequest score{.url = std::string(kStudioAddress),
                            .method = HttpRequest::Method::post,
                            .contentType = "application/json",
                            .body = ScoreBatch()};
    ASSERT_TRUE(loopback.Exchange(score).Succeeded());
    // Holds every write of the studio up, and so the one handler, for as long as a writer waits for the file.
    SQLite::Database blocker(file, SQLite::OPEN_READWRITE);
    blocker.exec("BEGIN IMMEDIATE");
    std::vector<Trickle> posts;
    for (int post = 0; post < 3; ++post)
        posts.emplace_back(loopback.server.Port()).Send(WholePost(ScoreBatch()));
    // Whichever came last found the handler and the queue taken, and is answered while the others still wait.
    const auto deadline = std::chrono::steady_clock::now() + 4s;
    while (std::ranges::none_of(posts, &Trickle::IsAnswered) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    const auto turnedAway = std::ranges::find_if(posts, &Trickle::IsAnswered);
    ASSERT_NE(turnedAway, posts.end());
    EXPECT_THAT(turnedAway->AwaitClose(), StartsWith("HTTP/1.1 503"));
    blocker.exec("ROLLBACK");
    for (const Trickle& post : posts) {
        if (&post == &*turnedAway)
            continue;
        EXPECT_THAT(post.AwaitClose(), StartsWith("HTTP/1.1 200"));
    }
}

TEST(StoppingStudio, StopsAtOnceBesideSlowClientsAndKeepsEveryAnsweredScore)
{
    const TemporaryFolder folder;
    FakeClock clock;
    Studio studio({.databaseFile = folder.Path() + "/studio.sqlite", .clock = clock});
    std::optional<StudioServer> server(std::in_place, studio, "127.0.0.1", StudioServer::kAnyPort);
    const Trickle scorer(server->Port());
    scorer.Send(WholePost(ScoreBatch()));
    ASSERT_THAT(scorer.AwaitClose(), StartsWith("HTTP/1.1 200"));
    std::vector<Trickle> slow = Connect(server->Port(), 20, 5, HeadOfPost(1000));
    const std::jthread drip = Drip(slow, "{");

    const auto start = std::chrono::steady_clock::now();
    server.reset();

    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    for (const Trickle& client : slow)
        EXPECT_EQ(client.AwaitClose(), "");
    const HttpResponse list =
        Studio({.databaseFile = folder.Path() + "/studio.sqlite", .clock = clock})
            .Answer({.url = std::string(kStudioAddress), .method = HttpRequest::Method::post, .body = ListBatch()});
    EXPECT_THAT(list.body, HasSubstr(kPlayer));
}

} // namespace
} // namespace pennaro
