/*
 * Measures what the game costs in time, processor use and memory, and prints each figure beside
 * its goal. Frame logs of tests played in this process come first, then real processes on a
 * virtual display, then three screens in turns with their bare floors. The tables are printed only
 * after all the measuring, so an exception on the way leaves just its message and a failing exit
 * code. GoogleTest is set up before the first log, as the logs are of its tests.
 */
#include "figure.h"
#include "frame_log.h"
#include "process_costs.h"
#include "resident_memory.h"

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
    // The percentile gives back a whole frame, ranked by the field named, so the same field must
    // be read from it. Ranking by one and reading another would print a figure that is no
    // percentile.
    Print({"update and layout, 99th percentile (thread time)", "ms", 1,
           tour.Percentile(99, &FrameCost::update).update.count()});
    Print(
        {"whole frame, 99th percentile (thread time)", "ms", 6, tour.Percentile(99, &FrameCost::whole).whole.count()});
    Print({"whole frame, the worst (thread time)", "ms", 20, worst.whole.count()});
    // Ranked by the wall clock on its own, so this may be another frame than the one in the row
    // above.
    Print({"whole frame, the worst (wall clock, with disk waits)", "ms", 20, worstOnTheWall.wholeOnTheWall.count()});
}

/// Within a multiple of its floor's share of a core.
void PrintBesideFloor(std::string_view screen, const BesideFloor& costs, double mostTimes)
{
    // The goal follows the floor measured in this run: with a floor of 2%, a game at 2.3% and a
    // limit of 1.2, the row says 1.15x and its goal is 2.4%.
    Print({fmt::format("{}, {:.2f}x its floor (goal {}x)", screen, costs.game / costs.floor, mostTimes), "%",
           mostTimes * costs.floor, costs.game, costs.floor});
}

FrameCost WorstOf(FrameLog& one, FrameLog& other, FrameLog::Measure measure)
{
    // Compares by the one measure but returns the whole frame, so its test and second come along.
    // Of 14 ms and 17 ms the frame of 17 ms is kept; on a tie, that of the first log.
    return std::ranges::max(one.Worst(measure), other.Worst(measure), {}, measure);
}

void MeasureAndPrint()
{
    // First, so that nothing else has left its memory in this process.
    FrameLog fullContent("FullContent.*");
    const double megabytesAfterEveryPicture = ResidentMegabytes();
    FrameLog tour("Tour.*");
    const FrameCost worst = WorstOf(tour, fullContent, &FrameCost::whole);
    const FrameLog wheel("Animation.TurningWheel");
    const FrameLog list("Animation.ScrollingList");
    // Its constructor points DISPLAY at the new server, so it must exist before any program below
    // is started, and outlive them all.
    const VirtualDisplay display;
    const ProcessCosts bare = MeasureBareWindow(display);
    const ProcessCosts game = MeasureGame(display);
    const double newPlayer = MeasureNewPlayer(display);
    const MovingCosts wheelInWindow = MeasureTurningWheel(display);
    const double listInWindow = MeasureScrollingList(display);
    // These measure the game afresh, in turns with its floor, so their shares can differ from
    // those of the same screens measured just above.
    const BesideFloor wheelBeside = TurningWheelBesideFloor(display);
    const BesideFloor listBeside = ScrollingListBesideFloor(display);
    const BesideFloor fingerBeside = NewPlayerBesideFloor(display);

    fmt::print(kColumns, "\n540x960, software renderer", "goal: under", "measured", "bare window", "");
    // The goal moves with the machine: if the bare window takes 80 ms, the game has 180 ms.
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

    fmt::print(kColumns, fmt::format("\nA core's use beside each floor, medians of {} runs", kFloorRuns), "goal: under",
               "measured", "its floor", "");
    PrintBesideFloor("the wheel turning", wheelBeside, 1.2);
    PrintBesideFloor("the level list flicked", listBeside, 1.5);
    PrintBesideFloor("a new player's finger bobbing", fingerBeside, 1.5);
    // At rest the bare window serves as the floor, from the same measurements as the first table,
    // not from runs taken in turns.
    Print({"at rest at the level list", "%", 0.02, game.restingPercentOfACore, bare.restingPercentOfACore});
    // The level list at rest shows no countdown, so nothing of its own should wake it.
    Print({"... waits that its main thread woke from, a second", "/s", bare.waitsPerSecond + 0.5, game.waitsPerSecond,
           bare.waitsPerSecond});
    fmt::print(
        "\nThe percentiles are of the {} frames of the tours that were not at rest. The worst frame is also of the\n"
        "{} that show every picture and save the full content; it came {:.1f} s into {}. The time that the test\n"
        "driver's studio takes to answer is left out of each frame: a real studio is another program.\n\n",
        tour.Count(), fullContent.Count(), worst.second, worst.test);
    fmt::print(
        "Each floor is a bare SDL program that does only the least work of its screen, run right after the game.\n"
        "At rest, one wake-up of the game may be more than one wait: for its frame's turn, then for an event or "
        "timer.\n\n");
}

} // namespace
} // namespace pennaro

int main(int argumentCount, char** arguments)
try {
    // Set before the arguments are parsed, so that the command line can still override it.
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argumentCount, arguments);
    pennaro::Log::KeepToProblems();
    pennaro::MeasureAndPrint();
    // Reached whatever the figures are: a missed goal does not fail the run, only an exception
    // does.
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pennaro-light: {}\n", error.what());
    return EXIT_FAILURE;
}
