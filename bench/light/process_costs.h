#pragma once

#include "virtual_display.h"

namespace pennaro {

/// What a real process costs, watched from outside.
struct ProcessCosts {
    /// The median of several starts.
    Milliseconds firstFrame;
    double restingPercentOfACore;
    double restingMegabytes;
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

} // namespace pennaro
