#include "engine/draw/offscreen_canvas.h"
#include "engine/scene/node.h"
#include "support/player.h"

#include <benchmark/benchmark.h>

namespace pennaro {
namespace {

void SoftwareFrameWithATurningWheel(benchmark::State& state)
{
    state.SetLabel("goal: under 8 ms");
    Player player;
    player.Launch();
    player.Tap("wheelButton");
    player.Wait(1s);
    Node& wheel = player.Find("wheelParent");
    OffscreenCanvas canvas(player.screenSize);
    canvas.Paint();
    while (state.KeepRunning()) {
        wheel.SetRotation(wheel.Rotation() - 7);
        player.Frame();
        canvas.Paint();
    }
}

BENCHMARK(SoftwareFrameWithATurningWheel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pennaro
