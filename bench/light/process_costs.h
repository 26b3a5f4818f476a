#pragma once

#include "virtual_display.h"

namespace pennaro {

/// What a real process costs, watched from outside.
struct ProcessCosts {
    /// The median of several starts.
    Milliseconds firstFrame;
    double restingPercentOfACore;
    double restingMegabytes;
    /// Of the main thread, at rest.
    double waitsPerSecond;
};

/// Of each screen and its floor, taken in turns, so that both meet the same load on a shared machine.
inline constexpr std::size_t kFloorRuns = 5;

/// A moving screen's share of a core beside its floor's, a bare program that does only the least work of it, each the
/// median of several runs.
struct BesideFloor {
    double game;
    double floor;
};

/// Of a screen that keeps moving.
struct MovingCosts {
    double percentOfACore;
    double framesPerSecond;
};

ProcessCosts MeasureBareWindow(const VirtualDisplay& display);
/// Of a returning player who has turned the music off, and who leaves the game at the level list.
ProcessCosts MeasureGame(const VirtualDisplay& display);
/// A core's use by a new player at the level list, where the finger points at the first level, in percent.
double MeasureNewPlayer(const VirtualDisplay& display);
MovingCosts MeasureTurningWheel(const VirtualDisplay& display);
/// A core's use while the full level list is scrolled up and down with a mouse wheel, in percent.
double MeasureScrollingList(const VirtualDisplay& display);

BesideFloor NewPlayerBesideFloor(const VirtualDisplay& display);
BesideFloor TurningWheelBesideFloor(const VirtualDisplay& display);
BesideFloor ScrollingListBesideFloor(const VirtualDisplay& display);

} // namespace pennaro
