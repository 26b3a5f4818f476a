#include "platform/desktop/system_clock.h"
#include "studio/studio.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace pennaro {
namespace {

constexpr int kPlayers = 100'000;
/// A place is found by counting those ahead, so the last player's is the dearest.
constexpr int kLastPlayer = 0;

std::string UserId(int player)
{
    return fmt::format("{:032x}", player);
}

/// All players are of one country, which makes its list as long as the world's.
std::string ScorePost(int player, int coins)
{
    return fmt::format(R"("requestType":"updateLeaderboardQuiz","userId":"{}","amount":"{}","seconderyAmount":"{}",)"
                       R"("country":"PE","metadata":"{:x<200}","leaderboardId":"all-time")",
                       UserId(player), player % 700, coins, "");
}

/// A studio on a real file, filled as players would fill it.
class CrowdedStudio {
public:
    CrowdedStudio()
    {
        for (int player = 0; player < kPlayers; ++player)
            Ask(ScorePost(player, player % 991));
    }

    ~CrowdedStudio() { std::filesystem::remove_all(folder); }

    std::string Ask(const std::string& members)
    {
        std::string answer = studio
                                 .Answer({.url = std::string(kStudioAddress),
                                          .method = HttpRequest::Method::post,
                                          .body = R"({"requests":[{"id":"0","type":"19",)" + members + "}]}"})
                                 .body;
        if (!answer.starts_with(R"([{"data":)"))
            throw std::runtime_error("The studio refused a request: " + answer);
        return answer;
    }

private:
    std::string pattern = std::filesystem::temp_directory_path() / "pennaro-bench-XXXXXX";
    std::string folder = mkdtemp(pattern.data());
    SystemClock clock;
    Studio studio{{.databaseFile = folder + "/studio.sqlite", .clock = clock}};
};

CrowdedStudio& TheCrowdedStudio()
{
    static CrowdedStudio studio;
    return studio;
}

void LeaderboardList(benchmark::State& state, const char* requestType)
{
    state.SetLabel("goal: under 20 ms");
    CrowdedStudio& studio = TheCrowdedStudio();
    const auto request =
        fmt::format(R"("requestType":"{}","userId":"{}","country":"PE")", requestType, UserId(kLastPlayer));
    for (auto _ : state)
        benchmark::DoNotOptimize(studio.Ask(request));
}
BENCHMARK_CAPTURE(LeaderboardList, global, "getLeaderboardQuiz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeaderboardList, local, "getLocalLeaderboardQuiz")->Unit(benchmark::kMillisecond);

void LeaderboardPost(benchmark::State& state)
{
    CrowdedStudio& studio = TheCrowdedStudio();
    int coins = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(studio.Ask(ScorePost(kPlayers / 2, ++coins)));
}
BENCHMARK(LeaderboardPost)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pennaro
