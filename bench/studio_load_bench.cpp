#include "figure.h"
#include "resident_memory.h"

#include "engine/core/large_blocks.h"
#include "engine/resources/asset_files.h"
#include "platform/desktop/system_clock.h"
#include "studio/studio.h"
#include "studio/studio_server.h"
#include "studio/studio_store.h"
#include "support/log_watch.h"
#include "support/loopback_studio.h"
#include "support/loopback_web_server.h"
#include "support/temporary_folder.h"
#include "support/trickle.h"

#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace pennaro {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr int kSlowClients = 10'000;
constexpr int kClients = 50;
constexpr auto kRunTime = 10s;
/// The clients post more stars than anybody else has, so that all of them are on the list.
constexpr int kLeadingStars = 10'000'000;
/// What the bare server shows in a row about the studio's store, which it has none of.
constexpr const char* kNoStore = "no store";

/// Keeps a load loop to its time and, however fast the server answers, to a number of rounds.
class LoadBound {
public:
    LoadBound(Clock::duration time, std::size_t rounds) : end(Clock::now() + time), roundsLeft(rounds) {}

    bool Goes() { return roundsLeft-- > 0 && Clock::now() < end; }

private:
    Clock::time_point end;
    std::size_t roundsLeft;
};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::string PlayerId(int player)
{
    return fmt::format("{:032x}", player);
}

json ScorePost(int player, int stars, const std::string& amount = "")
{
    return {{"requestType", "updateLeaderboardQuiz"},
            {"type", "19"},
            {"userId", PlayerId(player)},
            {"amount", amount.empty() ? std::to_string(stars) : amount},
            {"seconderyAmount", std::to_string(stars % 991)},
            {"country", "PE"},
            {"metadata", fmt::format(R"({{"user_name":"PLAYER_{}","is_vip":"True"}})", player)},
            {"leaderboardId", "all-time"},
            {"id", "0"}};
}

json ListRequest(int player, int id = 0)
{
    return {{"requestType", "getLeaderboardQuiz"},
            {"type", "19"},
            {"userId", PlayerId(player)},
            {"id", std::to_string(id)}};
}

std::string Batch(const json& requests)
{
    return json{{"requests", requests.is_array() ? requests : json::array({requests})}}.dump();
}

std::string RawRequest(const std::string& path, const std::string& body = "")
{
    if (body.empty())
        return fmt::format("GET /{} HTTP/1.1\r\nHost: studio\r\n\r\n", path);
    return fmt::format(
        "POST /{} HTTP/1.1\r\nHost: studio\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}", path,
        body.size(), body);
}

/// The body of a 200 answer, or none.
std::optional<std::string> Exchange(int port, const std::string& request, const std::string& source = "127.0.0.1")
try {
    const Trickle connection(port, source);
    connection.Send(request);
    const std::string answer = connection.AwaitClose();
    const std::size_t head = answer.find("\r\n\r\n");
    if (!answer.starts_with("HTTP/1.1 200") || head == std::string::npos)
        return std::nullopt;
    return answer.substr(head + 4);
} catch (const std::runtime_error&) {
    return std::nullopt;
}

HttpResponse Ask(Studio& studio, const std::string& body, const std::string& sender = "")
{
    return studio.Answer({.url = std::string(kStudioAddress), .method = HttpRequest::Method::post, .body = body},
                         sender);
}

/// The most that resident memory grows above where it was while the work runs.
double GrowthDuring(const std::function<void()>& work)
{
    const double before = ResidentMegabytes();
    std::atomic<bool> done = false;
    double largest = before;
    std::jthread watch([&] {
        while (!done) {
            largest = std::max(largest, ResidentMegabytes());
            std::this_thread::sleep_for(20ms);
        }
    });
    work();
    done = true;
    watch.join();
    return largest - before;
}

double Percentile(std::vector<double> all, double fraction)
{
    if (all.empty())
        return 0;
    std::ranges::sort(all);
    return all.at(static_cast<std::size_t>(fraction * static_cast<double>(all.size() - 1)));
}

/// Writes many players at once, straight into the store, all with the same stars.
void AddPlayers(const std::string& file, int count, int stars)
{
    StudioStore store(file);
    store.Write([&](StoreConnection& writer) {
        for (int player = 0; player < count; ++player)
            writer.Keep(
                19, "all-time",
                {.userId = fmt::format("other-{:026}", player), .stars = stars, .country = "PE", .metadata = "{}"});
    });
}

/// The other program that holds the slow clients, for as long as this lives.
class SlowClients {
public:
    SlowClients(int port, int count, int seconds, const char* phase = "headers")
        : pipe(popen(fmt::format("{} {} {} {} {}", SLOW_CLIENTS_PROGRAM, port, count, seconds, phase).c_str(), "r"))
    {
        char line[16] = {};
        if (!pipe || !std::fgets(line, sizeof line, pipe))
            throw std::runtime_error("the slow clients did not start");
    }
    ~SlowClients() { pclose(pipe); }

private:
    FILE* pipe;
};

/// The worst of a few honest requests from an address of their own, beside many slow clients. Beside them alone: slow
/// clients of another server would hold as many files of this process again, and share its time.
double WorstHonestMilliseconds(int port)
{
    double worst = 0;
    {
        const SlowClients slow(port, kSlowClients, 8);
        std::this_thread::sleep_for(1s);
        for (int request = 0; request < 20; ++request) {
            const auto start = Clock::now();
            const bool answered = Exchange(port, RawRequest("", Batch(ListRequest(0)))).has_value();
            worst = std::max(worst, answered ? Milliseconds(Clock::now() - start) : 1e6);
            std::this_thread::sleep_for(100ms);
        }
    }
    // So that the next row finds the server quiet, not closing the slow clients' connections.
    std::this_thread::sleep_for(1s);
    return worst;
}

double MillisecondsToRefusePastTheAddressCap(int port)
{
    std::vector<Trickle> held;
    for (std::size_t client = 0; client < StudioServerLimits{}.connectionsPerAddress; ++client)
        held.emplace_back(port, "127.0.0.9").Send("POST / HTTP/1.1\r\n");
    const auto start = Clock::now();
    const Trickle past(port, "127.0.0.9");
    past.AwaitClose();
    return Milliseconds(Clock::now() - start);
}

/// Sends a request line or headers without end, until the server stops it or the amount is sent.
void Flood(int port, const std::string& start, const std::string& more, std::size_t megabytes)
{
    const Trickle flood(port, "127.0.0.3");
    flood.Send(start);
    for (LoadBound bound(10s, (megabytes << 20) / more.size()); bound.Goes() && flood.Send(more);) {
    }
}

double FloodGrowth(int port)
{
    return GrowthDuring([port] {
        Flood(port, "GET /", std::string(64 * 1024, 'a'), 256);
        Flood(port, "GET / HTTP/1.1\r\n", "X-Flood: yes\r\n", 64);
    });
}

struct MixedTimes {
    std::vector<double> all;
    int failures = 0;

    double OverLongOrFailed() const
    {
        return static_cast<double>(std::ranges::count_if(all, [](double ms) { return ms > 250; }) + failures);
    }
};

/// Each client a game that posts its score and asks for the list, again and again, as fast as the server answers.
MixedTimes MixedLoad(int port)
{
    std::atomic<int> failures = 0;
    std::vector<std::vector<double>> times(kClients);
    {
        std::vector<std::jthread> clients;
        for (int player = 0; player < kClients; ++player)
            clients.emplace_back([&, player] {
                const std::string source = fmt::format("127.0.2.{}", player + 1);
                LoadBound bound(kRunTime, 100'000);
                for (int round = 0; bound.Goes(); ++round)
                    for (const json& request : {ScorePost(player, kLeadingStars + round), ListRequest(player)}) {
                        const auto start = Clock::now();
                        const auto answer = Exchange(port, RawRequest("", Batch(request)), source);
                        times[player].push_back(Milliseconds(Clock::now() - start));
                        failures += answer && answer->find("errorId") == std::string::npos ? 0 : 1;
                    }
            });
    }
    MixedTimes mixed{.failures = failures};
    for (const auto& one : times)
        mixed.all.insert(mixed.all.end(), one.begin(), one.end());
    return mixed;
}

void PrintMixedLoad(int port, int players, const MixedTimes& bare)
{
    const MixedTimes mixed = MixedLoad(port);
    Print({fmt::format("{} mixed clients at {} players: p99", kClients, players), "ms", 20, Percentile(mixed.all, 0.99),
           Percentile(bare.all, 0.99)});
    Print({"... requests over 250 ms or failed", "", 1, mixed.OverLongOrFailed(), bare.OverLongOrFailed()});
}

void PrintPlacesAmongTies(Studio& studio)
{
    json lists;
    for (int request = 0; request < 32; ++request)
        lists.push_back(ListRequest(request, request));
    const std::string body = Batch(lists);
    Ask(studio, body);
    const auto start = Clock::now();
    Ask(studio, body);
    Print({"a batch of 32 places among 1,000,000 tied players", "ms", 5, Milliseconds(Clock::now() - start), kNoStore});
}

void PrintWhatOneAddressMayPost(Studio& studio, const std::string& file, int port)
{
    int accepted = 0;
    LoadBound bound(10s, 1'000'000);
    for (int player = 2'000'000; bound.Goes(); ++player) {
        const auto answer = Exchange(port, RawRequest("", Batch(ScorePost(player, 1))), "127.0.0.5");
        accepted += answer && answer->find("errorId") == std::string::npos ? 1 : 0;
    }
    Print({"new players accepted from one address in 10 s", "", 101, static_cast<double>(accepted), kNoStore});

    const auto amount = json::parse(Ask(studio, Batch(ScorePost(7, 0, "2147483647"))).body);
    Print({"an amount of 2147483647 stored", "", 1, amount.at(0).contains("errorId") ? 0.0 : 1.0, kNoStore});

    const std::string message = R"({"Language":"en","Database":"data_worldwide","Text":"hello"})";
    for (const char* sender : {"127.0.0.11", "127.0.0.12"})
        studio.Answer({.url = std::string(kStudioAddress) + "documents/WriteToUs/1750000000",
                       .method = HttpRequest::Method::post,
                       .body = message},
                      sender);
    SQLite::Database database(file);
    Print({"two players' messages of the same second kept", "", 2,
           static_cast<double>(database.execAndGet("SELECT count(*) FROM feedback").getInt()), kNoStore, 0});

    json refusals;
    for (int request = 0; request < 32'760; ++request)
        // The most that fit in the largest body.
        refusals.push_back(0);
    Print({"the answer to a batch of 32,760 refusals", "B", 1'000'000,
           static_cast<double>(Ask(studio, Batch(refusals)).body.size()), kNoStore});
}

double BusyMemory(int port)
{
    json lists;
    for (int request = 0; request < 32; ++request)
        lists.push_back(ListRequest(0, request));
    const std::string batch = RawRequest("", Batch(lists));
    const std::string document = RawRequest("documents/General/data_worldwide");
    return GrowthDuring([&] {
        std::vector<std::jthread> clients;
        for (int client = 0; client < 128; ++client)
            clients.emplace_back([&, client] {
                const std::string source = fmt::format("127.0.3.{}", client + 1);
                for (LoadBound bound(5s, 100'000); bound.Goes();)
                    Exchange(port, client % 2 ? batch : document, source);
            });
    });
}

void PrintFullDisk(const TemporaryFolder& folder)
{
    folder.Write("damaged.sqlite", std::string(4096, 'x'));
    const SystemClock clock;
    Studio studio({.databaseFile = folder.Path() + "/damaged.sqlite", .clock = clock});
    LogWatch log;
    log.AllowErrors("");
    for (LoadBound bound(5s, 1'000'000); bound.Goes();)
        Ask(studio, Batch(ScorePost(1, 1)));
    Print({"log lines while every write fails for 5 s", "", 2, static_cast<double>(log.Count("could not answer")),
           kNoStore});
}

int UnusedPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(socket, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    close(socket);
    return ntohs(address.sin_port);
}

/// The studio's own program, stopped as a service manager stops it while slow clients are sending their bodies.
void PrintStopBesideSlowClients(const TemporaryFolder& folder)
{
    const int port = UnusedPort();
    const std::string data = folder.Path() + "/stopping";
    std::vector<std::string> command{STUDIO_PROGRAM, "--data-dir", data, "--port", std::to_string(port)};
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t id = 0;
    if (posix_spawn(&id, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start the studio");
    for (const auto end = Clock::now() + 10s; Clock::now() < end && !Exchange(port, RawRequest("ping"));)
        std::this_thread::sleep_for(50ms);
    const bool answered = Exchange(port, RawRequest("", Batch(ScorePost(3, 5)))).has_value();
    const SlowClients slow(port, 1000, 3, "body");
    std::this_thread::sleep_for(1s);

    const auto start = Clock::now();
    kill(id, SIGTERM);
    waitpid(id, nullptr, 0);
    Print({"SIGTERM beside 1,000 clients that trickle their bodies in", "ms", 1000, Milliseconds(Clock::now() - start),
           "no program"});
    const SystemClock clock;
    Studio stopped({.databaseFile = data + "/studio.sqlite", .clock = clock});
    const bool kept = Ask(stopped, Batch(ListRequest(3))).body.find(PlayerId(3)) != std::string::npos;
    Print({"... acknowledged scores lost", "", 1, answered && kept ? 0.0 : 1.0, kNoStore});
}

/// The rows that need only a few players in the store.
void PrintBesideFewPlayers(const std::string& file, int barePort)
{
    const SystemClock clock;
    LoopbackStudio loopback(clock, {}, file);
    Studio& studio = loopback.studio;
    const int port = loopback.server.Port();
    Ask(studio, Batch(ScorePost(0, 1)));
    Print({"an honest request beside 10,000 slow clients, the worst", "ms", 100, WorstHonestMilliseconds(port),
           WorstHonestMilliseconds(barePort)});
    Print({"... past an address's cap, refused after", "ms", 100, MillisecondsToRefusePastTheAddressCap(port),
           MillisecondsToRefusePastTheAddressCap(barePort)});
    Print({"memory added by a 256 MB request line and 64 MB of headers", "MB", 10, FloodGrowth(port),
           FloodGrowth(barePort)});
    Print(
        {"memory added by 64 batches of 32 lists and 64 documents", "MB", 100, BusyMemory(port), BusyMemory(barePort)});
    PrintWhatOneAddressMayPost(studio, file, port);
}

/// Fills the store up to that many players while no studio has it open, then serves it for the work.
void WithPlayers(const std::string& file, int players, const std::function<void(LoopbackStudio&)>& work)
{
    AddPlayers(file, players, 100);
    const SystemClock clock;
    LoopbackStudio loopback(clock, {}, file);
    work(loopback);
}

void StudioAgainstItsGoals(benchmark::State& state)
{
    // As the studio's program does.
    GiveBackLargeBlocks();
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    for (auto _ : state) {
        const TemporaryFolder folder;
        const std::string file = folder.Path() + "/studio.sqlite";
        // The least that answers HTTP on the same event-driven library as the studio: what it costs is what the
        // studio cannot cost less than.
        const LoopbackWebServer bare([](const auto&, auto& response) { response.body() = "[]"; });

        fmt::print(kColumns, "\nThe studio on loopback", "goal: under", "measured", "bare server", "");
        PrintBesideFewPlayers(file, bare.Port());
        const MixedTimes bareTimes = MixedLoad(bare.Port());
        WithPlayers(file, 100'000, [&bareTimes](LoopbackStudio& loopback) {
            PrintMixedLoad(loopback.server.Port(), 100'000, bareTimes);
        });
        WithPlayers(file, 1'000'000, [&bareTimes](LoopbackStudio& loopback) {
            PrintPlacesAmongTies(loopback.studio);
            PrintMixedLoad(loopback.server.Port(), 1'000'000, bareTimes);
        });
        PrintFullDisk(folder);
        PrintStopBesideSlowClients(folder);
    }
}
BENCHMARK(StudioAgainstItsGoals)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace pennaro
