#include "platform/desktop/system_clock.h"
#include "studio/studio.h"
#include "studio/studio_server.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace pennaro {
namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr int kClients = 50;
constexpr auto kRunTime = std::chrono::seconds(20);
constexpr double kSlowMilliseconds = 250;
/// So that every list is as long as the studio makes it.
constexpr int kOtherPlayers = 1000;
/// The clients post more stars than anybody else has, so that all of them are on the list.
constexpr int kLeadingStars = 10'000;

std::string PlayerId(int player)
{
    return fmt::format("{:032x}", player);
}

json ScorePost(int player, int stars)
{
    return {{"requestType", "updateLeaderboardQuiz"},
            {"type", "19"},
            {"userId", PlayerId(player)},
            {"amount", std::to_string(stars)},
            {"seconderyAmount", std::to_string(stars % 991)},
            {"country", "PE"},
            {"metadata", fmt::format(R"({{"user_name":"PLAYER_{}","is_vip":"True"}})", player)},
            {"leaderboardId", "all-time"},
            {"id", "0"}};
}

json ListRequest(int player)
{
    return {{"requestType", "getLeaderboardQuiz"}, {"type", "19"}, {"userId", PlayerId(player)}, {"id", "0"}};
}

std::string Batch(const json& request)
{
    return json{{"requests", json::array({request})}}.dump();
}

/// In megabytes, from the kernel's count of pages.
double ResidentSize()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// One game that posts its score and asks for the list, again and again, as fast as the studio answers.
struct Client {
    int player = 0;
    int lastStars = -1;
    int failures = 0;
    std::vector<double> milliseconds;

    void Play(int port, Clock::time_point end)
    {
        httplib::Client http("127.0.0.1", port);
        http.set_read_timeout(std::chrono::seconds(10));
        for (int round = 0; Clock::now() < end; ++round) {
            const int stars = kLeadingStars + round;
            if (Send(http, Batch(ScorePost(player, stars))))
                lastStars = stars;
            Send(http, Batch(ListRequest(player)));
        }
    }

    bool Send(httplib::Client& http, const std::string& body)
    {
        const auto start = Clock::now();
        const auto response = http.Post("/", body, "application/json");
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const bool answered =
            response && response->status == 200 && response->body.find("errorId") == std::string::npos;
        failures += answered ? 0 : 1;
        return answered;
    }
};

/// Each client's row carries its last accepted score, and its place is that of its row.
bool AreScoresConsistent(Studio& studio, const std::vector<Client>& clients)
{
    const auto ask = [&studio](const json& request) {
        const HttpRequest post{
            .url = std::string(kStudioAddress), .method = HttpRequest::Method::post, .body = Batch(request)};
        return json::parse(studio.Answer(post).body).at(0).at("data");
    };
    const json rows = ask(ListRequest(0)).at("result");
    for (const Client& client : clients) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&client](const json& row) {
            return row.at("userId") == PlayerId(client.player);
        });
        if (row == rows.end() || row->at("amount") != std::to_string(client.lastStars))
            return false;
        if (ask(ListRequest(client.player)).at("userResult") != std::to_string(row - rows.begin()))
            return false;
    }
    return true;
}

double Percentile(std::vector<double>& sorted, double fraction)
{
    return sorted.at(static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1)));
}

void StudioUnderLoad(benchmark::State& state)
{
    state.SetLabel("goal: none over 250 ms, p99 under 20 ms, scores consistent");
    const std::string pattern = std::filesystem::temp_directory_path() / "pennaro-load-XXXXXX";
    std::string folderPattern = pattern;
    const std::string folder = mkdtemp(folderPattern.data());
    const SystemClock clock;
    Studio studio({.databaseFile = folder + "/studio.sqlite", .clock = clock});
    for (int player = kClients; player < kClients + kOtherPlayers; ++player)
        studio.Answer({.url = std::string(kStudioAddress),
                       .method = HttpRequest::Method::post,
                       .body = Batch(ScorePost(player, player % 700))});

    for (auto _ : state) {
        const StudioServer server(studio, "127.0.0.1", StudioServer::kAnyPort);
        std::vector<Client> clients(kClients);
        const auto end = Clock::now() + kRunTime;
        std::vector<std::jthread> threads;
        for (int player = 0; player < kClients; ++player) {
            clients[player].player = player;
            threads.emplace_back([&client = clients[player], &server, end] { client.Play(server.Port(), end); });
        }
        double largestResidentSize = 0;
        while (Clock::now() < end) {
            largestResidentSize = std::max(largestResidentSize, ResidentSize());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        threads.clear();

        std::vector<double> all;
        int failures = 0;
        for (const Client& client : clients) {
            all.insert(all.end(), client.milliseconds.begin(), client.milliseconds.end());
            failures += client.failures;
        }
        std::ranges::sort(all);
        state.counters["requests/s"] =
            static_cast<double>(all.size()) / std::chrono::duration<double>(kRunTime).count();
        state.counters["p50_ms"] = Percentile(all, 0.5);
        state.counters["p99_ms"] = Percentile(all, 0.99);
        state.counters["max_ms"] = all.back();
        state.counters["over_250ms"] =
            static_cast<double>(std::ranges::count_if(all, [](double ms) { return ms > kSlowMilliseconds; }));
        state.counters["failed"] = failures;
        state.counters["max_RSS_MB"] = largestResidentSize;
        state.counters["consistent"] = AreScoresConsistent(studio, clients) ? 1 : 0;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StudioUnderLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace pennaro
