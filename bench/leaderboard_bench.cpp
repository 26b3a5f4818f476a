#include "resident_memory.h"

#include "engine/core/large_blocks.h"
#include "platform/desktop/system_clock.h"
#include "studio/studio.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace pennaro {
namespace {

constexpr int kHundredThousand = 100'000;
constexpr int kMillion = 1'000'000;
/// The last player has the most players of the same stars ahead, who are counted one by one.
constexpr int kLastPlayer = 0;
/// As many as a batch may carry.
constexpr int kPostsPerBatch = 32;

std::string UserId(int player)
{
    return fmt::format("{:032x}", player);
}

/// How the players' stars are spread: over 700 numbers, or all alike, as when a new week starts.
enum class Stars { spread, tied };

int StarsOf(int player, Stars stars)
{
    return stars == Stars::spread ? player % 700 : 0;
}

/// All players are of one country, which makes its list as long as the world's.
std::string ScorePost(int player, int coins, Stars stars = Stars::spread)
{
    return fmt::format(R"({{"id":"0","type":"19","requestType":"updateLeaderboardQuiz","userId":"{}","amount":"{}",)"
                       R"("seconderyAmount":"{}","country":"PE","metadata":"{:x<200}","leaderboardId":"all-time"}})",
                       UserId(player), StarsOf(player, stars), coins, "");
}

/// A studio on a real file, filled as players would fill it.
class CrowdedStudio {
public:
    explicit CrowdedStudio(std::pair<int, Stars> crowd)
    {
        const auto [players, stars] = crowd;
        for (int first = 0; first < players; first += kPostsPerBatch) {
            std::vector<std::string> posts;
            for (int player = first; player < std::min(first + kPostsPerBatch, players); ++player)
                posts.push_back(ScorePost(player, player % 991, stars));
            AskAll(fmt::format("{}", fmt::join(posts, ",")));
        }
    }

    ~CrowdedStudio() { std::filesystem::remove_all(folder); }

    std::string Ask(const std::string& members) { return AskAll(R"({"id":"0","type":"19",)" + members + "}"); }

    std::string AskAll(const std::string& requests)
    {
        std::string answer = studio
                                 .Answer({.url = std::string(kStudioAddress),
                                          .method = HttpRequest::Method::post,
                                          .body = R"({"requests":[)" + requests + "]}"})
                                 .body;
        if (!answer.starts_with(R"([{"data":)") || answer.find("errorId") != std::string::npos)
            throw std::runtime_error("The studio refused a request: " + answer.substr(0, 200));
        return answer;
    }

private:
    std::string pattern = std::filesystem::temp_directory_path() / "pennaro-bench-XXXXXX";
    std::string folder = mkdtemp(pattern.data());
    SystemClock clock;
    Studio studio{{.databaseFile = folder + "/studio.sqlite", .clock = clock}};
};

/// Each is filled when a benchmark first needs it, and kept for the others.
CrowdedStudio& TheCrowdedStudio(int players, Stars stars = Stars::spread)
{
    static std::map<std::pair<int, Stars>, CrowdedStudio> studios;
    const std::pair crowd{players, stars};
    return studios.try_emplace(crowd, crowd).first->second;
}

std::string ListRequest(const char* requestType, int player)
{
    return fmt::format(R"({{"id":"0","type":"19","requestType":"{}","userId":"{}","country":"PE"}})", requestType,
                       UserId(player));
}

void LeaderboardList(benchmark::State& state, const char* requestType, int players, const char* goal)
{
    state.SetLabel(goal);
    CrowdedStudio& studio = TheCrowdedStudio(players);
    const auto request =
        fmt::format(R"("requestType":"{}","userId":"{}","country":"PE")", requestType, UserId(kLastPlayer));
    for (auto _ : state)
        benchmark::DoNotOptimize(studio.Ask(request));
}
BENCHMARK_CAPTURE(LeaderboardList, global, "getLeaderboardQuiz", kHundredThousand, "goal: under 5 ms")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardList, local, "getLocalLeaderboardQuiz", kHundredThousand, "goal: under 5 ms")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardList, global_million, "getLeaderboardQuiz", kMillion, "goal: under 10 ms")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardList, local_million, "getLocalLeaderboardQuiz", kMillion, "goal: under 10 ms")
    ->Unit(benchmark::kMillisecond);

void LeaderboardPost(benchmark::State& state)
{
    CrowdedStudio& studio = TheCrowdedStudio(kHundredThousand);
    int coins = 0;
    for (auto _ : state) {
        std::string post = ScorePost(kHundredThousand / 2, ++coins);
        benchmark::DoNotOptimize(studio.AskAll(post));
    }
}
BENCHMARK(LeaderboardPost)->Unit(benchmark::kMillisecond);

/// A million players of the same stars, the last of whom has all the others ahead.
void LeaderboardTiedPlace(benchmark::State& state, const char* requestType)
{
    state.SetLabel("goal: under 5 ms");
    CrowdedStudio& studio = TheCrowdedStudio(kMillion, Stars::tied);
    const std::string request = ListRequest(requestType, kLastPlayer);
    for (auto _ : state)
        benchmark::DoNotOptimize(studio.AskAll(request));
}
BENCHMARK_CAPTURE(LeaderboardTiedPlace, global, "getLeaderboardQuiz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardTiedPlace, local, "getLocalLeaderboardQuiz")->Unit(benchmark::kMillisecond);

/// The store's share of a busy studio's batch: sixteen players post new coins, and sixteen others ask for lists.
void LeaderboardMixedBatch(benchmark::State& state)
{
    state.SetLabel("goal: a small share of 20 ms");
    CrowdedStudio& studio = TheCrowdedStudio(kMillion);
    int coins = 0;
    int player = 0;
    for (auto _ : state) {
        std::vector<std::string> requests;
        ++coins;
        for (int request = 0; request < kPostsPerBatch / 2; ++request) {
            player = (player + 7919) % kMillion;
            requests.push_back(ScorePost(player, coins));
            requests.push_back(ListRequest(request % 2 ? "getLeaderboardQuiz" : "getLocalLeaderboardQuiz", player + 1));
        }
        benchmark::DoNotOptimize(studio.AskAll(fmt::format("{}", fmt::join(requests, ","))));
    }
}
BENCHMARK(LeaderboardMixedBatch)->Unit(benchmark::kMillisecond);

/// Sixty-four clients at once, each sending batches of 32 lists: how much more memory the studio held meanwhile.
void LeaderboardListBatches(benchmark::State& state)
{
    constexpr int kClients = 64;
    constexpr int kBatchesPerClient = 8;
    state.SetLabel("goal: under 100 MB more");
    // As the studio's program does.
    GiveBackLargeBlocks();
    CrowdedStudio& studio = TheCrowdedStudio(kHundredThousand);
    std::vector<std::string> lists;
    for (int list = 0; list < kPostsPerBatch; ++list)
        lists.push_back(ListRequest(list % 2 ? "getLeaderboardQuiz" : "getLocalLeaderboardQuiz", list));
    const std::string batch = fmt::format("{}", fmt::join(lists, ","));
    for (auto _ : state) {
        const double before = ResidentMegabytes();
        double most = before;
        std::atomic<int> running = kClients;
        {
            std::vector<std::jthread> clients;
            for (int client = 0; client < kClients; ++client)
                clients.emplace_back([&] {
                    for (int sent = 0; sent < kBatchesPerClient; ++sent)
                        benchmark::DoNotOptimize(studio.AskAll(batch));
                    --running;
                });
            while (running > 0) {
                most = std::max(most, ResidentMegabytes());
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        state.counters["more_RSS_MB"] = most - before;
    }
}
BENCHMARK(LeaderboardListBatches)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace pennaro
