#include "figure.h"
#include "frame_log.h"
#include "process_costs.h"

#include "engine/core/log.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

void PrintTour(FrameLog& tour, const FrameCost& worst, const FrameCost& worstOnTheWall)
{
    Print({"update and layout, 99th percentile (thread time)", "ms", 1,
           tour.Percentile(99, &FrameCost::update).update.count()});
    Print(
        {"whole frame, 99th percentile (thread time)", "ms", 6, tour.Percentile(99, &FrameCost::whole).whole.count()});
    Print({"whole frame, the worst (thread time)", "ms", 20, worst.whole.count()});
    Print({"whole frame, the worst (wall clock, with disk waits)", "ms", 20, worstOnTheWall.wholeOnTheWall.count()});
}

FrameCost WorstOf(FrameLog& one, FrameLog& other, FrameLog::Measure measure)
{
    return std::ranges::max(one.Worst(measure), other.Worst(measure), {}, measure);
}

void MeasureAndPrint()
{
    // First, so that nothing else has left its memory in this process.
    FrameLog fullContent("FullContent.*");
    const double megabytesAfterEveryPicture = ResidentMegabytes(getpid());
    FrameLog tour("Tour.*");
    const FrameCost worst = WorstOf(tour, fullContent, &FrameCost::whole);
    const FrameLog wheel("Animation.TurningWheel");
    const FrameLog list("Animation.ScrollingList");
    const VirtualDisplay display;
    const ProcessCosts bare = MeasureBareWindow(display);
    const ProcessCosts game = MeasureGame(display);
    const double newPlayer = MeasureNewPlayer(display);
    const MovingCosts wheelInWindow = MeasureTurningWheel(display);
    const double listInWindow = MeasureScrollingList(display);

    fmt::print(kColumns, "\n540x960, software renderer", "goal: under", "measured", "bare window", "");
    Print({"process start to first frame (wall clock)", "ms", bare.firstFrame.count() + 100, game.firstFrame.count(),
           bare.firstFrame.count()});
    PrintTour(tour, worst, WorstOf(tour, fullContent, &FrameCost::wholeOnTheWall));
    Print({"a core's use on the resting level list (process time)", "%", 2, game.restingPercentOfACore,
           bare.restingPercentOfACore});
    Print({"a core's use as a new player's finger bobs (process time)", "%", 5, newPlayer, bare.restingPercentOfACore});
    Print({"frames a second as the wheel turns, 60 give or take 3", "/s", 60, wheelInWindow.framesPerSecond, {}, 3});
    Print({"a core's use while the wheel turns (process time)", "%", 25, wheelInWindow.percentOfACore});
    Print({"... drawn off the screen at 60/s (thread time)", "%", 25, wheel.PercentOfACore()});
    Print({"a core's use while the level list is flicked (process time)", "%", 12, listInWindow});
    Print({"... scrolled off the screen at 60/s (thread time)", "%", 12, list.PercentOfACore()});
    Print({"resident memory at the menu", "MB", 60, game.restingMegabytes, bare.restingMegabytes});
    Print({"resident memory after every picture (with the test driver)", "MB", 150, megabytesAfterEveryPicture});
    fmt::print(
        "\nThe percentiles are of the {} frames of the tours that were not at rest. The worst frame is also of the\n"
        "{} that show every picture and save the full content; it came {:.1f} s into {}. The time that the test\n"
        "driver's studio takes to answer is left out of each frame: a real studio is another program.\n\n",
        tour.Count(), fullContent.Count(), worst.second, worst.test);
}

} // namespace
} // namespace pennaro

int main(int argumentCount, char** arguments)
try {
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argumentCount, arguments);
    pennaro::Log::KeepToProblems();
    pennaro::MeasureAndPrint();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pennaro-light: {}\n", error.what());
    return EXIT_FAILURE;
}
