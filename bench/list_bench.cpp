#include "engine/draw/offscreen_canvas.h"
#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "meta/leaderboard/leader_board_scroll.h"
#include "support/rivals.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace pennaro {
namespace {

/// The real leaderboard screen, scrolled at a brisk and steady pace that turns round at either end.
class ScrollingBoard {
public:
    explicit ScrollingBoard(std::int64_t rowCount)
    {
        player.frameSeconds = 1.0f / 60;
        player.Launch(Ranked("ROBIN", 1));
        OpenLeaderBoard(player);

        LeaderBoardObject board;
        for (int row = 0; row < rowCount; ++row)
            board.LeaderBoard.push_back({.stars = row,
                                         .userName = "PLAYER " + std::to_string(row),
                                         .countryCode = "PE",
                                         .isVIP = row % 2 == 0});
        player.Find("board").Get<LeaderBoardScroll>()->InitData(board);

        list = player.Find("board/list").Get<RecyclingList>();
        list->SetNormalizedPosition(0.5f);
        player.Wait(1s);
    }

    void Frame()
    {
        list->SetOffset(list->Offset() + step);
        if (const float position = list->NormalizedPosition(); position <= 0 || position >= 1)
            step = -step;
        player.Frame();
    }

    Player player;

private:
    Handle<RecyclingList> list;
    float step = 40;
};

void ScrollLeaderBoard(benchmark::State& state)
{
    state.SetLabel("goal: the same for any number of rows");
    ScrollingBoard board(state.range());
    while (state.KeepRunning())
        board.Frame();
}

void ScrollAndDrawLeaderBoard(benchmark::State& state)
{
    state.SetLabel("goal: the same for any number of rows");
    ScrollingBoard board(state.range());
    OffscreenCanvas canvas{board.player.screenSize};
    while (state.KeepRunning()) {
        board.Frame();
        canvas.Paint();
    }
}

/// The level list with every level, flicked as a player does, twice up and twice back, each flick left to glide, and
/// drawn as the window draws it in software: only what changed, with the rows moved as pixels.
class FlickedLevelList {
public:
    FlickedLevelList()
    {
        player.frameSeconds = kFrameSeconds;
        player.content.UseEverything();
        player.Launch();
        player.Wait(2s);
    }

    ~FlickedLevelList() { Player::playFrame = playedFrame; }

    void Frame()
    {
        const int step = frame % kFlickFrames;
        const int direction = frame / kFlickFrames % 4 < 2 ? -1 : 1;
        const auto at = [&](int move) { return Vec2{270, player.screenSize.y - 480 - direction * 60 * move}; };
        if (step == 0)
            TheEngine().Input().Post(PointerDown{at(0)});
        if (step > 0 && step <= kDragFrames)
            TheEngine().Input().Post(PointerMoved{at(step)});
        if (step == kDragFrames + 1)
            TheEngine().Input().Post(PointerUp{at(kDragFrames)});
        player.Frame();
        ++frame;
    }

private:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr int kDragFrames = 4;
    /// The drag and 0.7 s of glide.
    static constexpr int kFlickFrames = kDragFrames + 42;

    Player player;
    OffscreenCanvas window{player.screenSize};
    std::function<void(Player&)> playedFrame = std::exchange(Player::playFrame, [this](Player& playing) {
        playing.platform.Poll(playing.frameSeconds);
        TheEngine().Update(playing.frameSeconds);
        if (TheEngine().NeedsRedraw())
            window.Present();
        TheEngine().EndFrame();
    });
    int frame = 0;
};

void SoftwareFrameOfTheFlickedLevelList(benchmark::State& state)
{
    FlickedLevelList list;
    while (state.KeepRunning())
        list.Frame();
}

/// Between two frames at 60 a second the processor does other work, the window system's among it, and the next frame
/// finds little of its own in the caches: what it then costs depends on how much memory it touches, not only on how
/// much it computes.
void ColdSoftwareFrameOfTheFlickedLevelList(benchmark::State& state)
{
    // Larger than the last level of cache of any machine this runs on; a write to each line of it is enough.
    constexpr std::size_t kOtherBytes = 48 << 20;
    constexpr std::size_t kLineBytes = 64;
    std::vector<std::uint8_t> otherWork(kOtherBytes);
    FlickedLevelList list;
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t at = 0; at < otherWork.size(); at += kLineBytes)
            ++otherWork[at];
        benchmark::ClobberMemory();
        state.ResumeTiming();
        list.Frame();
    }
}

BENCHMARK(SoftwareFrameOfTheFlickedLevelList)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColdSoftwareFrameOfTheFlickedLevelList)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollLeaderBoard)->Arg(20)->Arg(20'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollAndDrawLeaderBoard)->Arg(20)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pennaro
