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

ProcessCosts MeasureBareWindow(const VirtualDisplay& display);
/// Of a returning player who has turned the music off, and who leaves the game at the level list.
ProcessCosts MeasureGame(const VirtualDisplay& display);

} // namespace pennaro
