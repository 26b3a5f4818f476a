#include "engine/draw/offscreen_canvas.h"
#include "meta/leaderboard/leader_board_scroll.h"
#include "support/rivals.h"

#include <benchmark/benchmark.h>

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

BENCHMARK(ScrollLeaderBoard)->Arg(20)->Arg(20'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollAndDrawLeaderBoard)->Arg(20)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pennaro
