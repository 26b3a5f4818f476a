/*
 * Times a screen of 300 widgets drawn in software: its update and layout alone, then with
 * painting, then with a dialog added, and the first painting on a new canvas. BusyScreen holds the
 * widget tree and a canvas; Update changes the tree and runs one engine frame, and Paint has to
 * follow it to draw that change.
 */
#include "engine/draw/offscreen_canvas.h"
#include "engine/scene/screen.h"
#include "support/stage.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cmath>

namespace pennaro {
namespace {

constexpr Vec2 kScreenSize{540, 960};
constexpr float kFrame = 1.0f / 60;

/// 75 cards of four widgets each, which cover the screen.
std::string CardsMarkup()
{
    // Five columns by fifteen rows around the centre: index 0 lands at -424, -882, index 37 at 0,
    // 0 and index 74 at 424, 882. Steps of 212 by 126 leave gaps of 8 and 6 between cards of 204
    // by 120.
    std::string markup = R"(<Image sprite="art/background" stretch="0"><Node name="cards" stretch="0" clip="true">)";
    for (int index = 0; index < 75; ++index)
        markup += fmt::format(R"(<Button sprite="art/slab_paper" size="204 120" at="{} {}">
                                   <Image sprite="art/coin" size="72" at="-54 8"/>
                                   <Image sprite="art/icon_check" size="48" at="40 26" tint="#1E9E4A"/>
                                   <Image sprite="art/pill" size="100 28" at="40 -20" tint="#0F2C6E"/>
                                 </Button>)",
                              (index % 5 - 2) * 212, (index / 5 - 7) * 126);
    return markup + "</Node></Image>";
}

class BusyScreen : public Stage {
public:
    BusyScreen()
    {
        engine.Display().Resize(kScreenSize);
        engine.Display().SetScaleFactor(0.5f);
    }

    /// Sways the cards and has them laid out again, as a change within each would, so that every frame has to be laid
    /// out and drawn: a node that only moves is not laid out again.
    void Update()
    {
        cards.SetY(20 * Swing());
        cards.MarkChanged();
        Frame(kFrame);
    }

    // Runs between -1 and 1 and repeats after about 1.26 seconds of engine time, so the cards sway
    // by up to 20 units either way.
    float Swing() const { return static_cast<float>(std::sin(engine.Time() * 5)); }

    Node& cards = *Build(CardsMarkup()).Find("cards");
    OffscreenCanvas canvas{kScreenSize};
};

void UpdateAndLayoutOf300Widgets(benchmark::State& state)
{
    state.SetLabel("goal: under 1 ms");
    BusyScreen screen;
    while (state.KeepRunning())
        screen.Update();
}

void SoftwareFrameOf300Widgets(benchmark::State& state)
{
    state.SetLabel("goal: under 8 ms");
    BusyScreen screen;
    while (state.KeepRunning()) {
        screen.Update();
        screen.canvas.Paint();
    }
}

void SoftwareFrameWithADialogPoppingIn(benchmark::State& state)
{
    state.SetLabel("goal: under 8 ms");
    BusyScreen screen;
    Node& shade = screen.Build(R"(<Fill stretch="0" color="#17233F 0.7">
                                    <Image sprite="art/slab_paper" size="900 1100"/>
                                  </Fill>)");
    while (state.KeepRunning()) {
        // Scale and opacity both range from 0.8 to 1. They are set before Update so that the frame
        // it runs takes them in.
        shade.Child(0).SetScale(0.9f + 0.1f * screen.Swing());
        shade.SetOpacity(0.9f + 0.1f * screen.Swing());
        screen.Update();
        screen.canvas.Paint();
    }
}

void FirstSoftwareFrameOf300Widgets(benchmark::State& state)
{
    const BusyScreen screen;
    // A new canvas on each pass, so that nothing kept in one carries over to the next.
    while (state.KeepRunning())
        OffscreenCanvas(kScreenSize).Paint();
}

BENCHMARK(FirstSoftwareFrameOf300Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateAndLayoutOf300Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(SoftwareFrameOf300Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(SoftwareFrameWithADialogPoppingIn)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pennaro
