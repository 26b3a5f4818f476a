#pragma once

namespace pennaro {

/// How a renderer shows a frame on its display.
struct DisplayPace {
    /// Frames a second; 0 when the display does not say.
    int refreshRate = 0;
    /// Whether showing a frame waits for the display's next refresh.
    bool presentWaits = false;
};

/// The least time from one frame to the next that is worth having on such a display, in seconds.
float ShortestFrame(const DisplayPace& pace);

} // namespace pennaro
