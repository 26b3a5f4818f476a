#pragma once

#include "clocks.h"

#include <string>
#include <vector>

namespace pennaro {

class Player;

struct FrameCost {
    /// All but the drawing, in thread time.
    Milliseconds update;
    Milliseconds whole;
    Milliseconds wholeOnTheWall;
    /// The test that played it, and the game time at which it did.
    std::string test;
    double second;
};

/// The frames of some tests in which something changed. Resting frames would only flatter the percentiles.
class FrameLog {
public:
    using Measure = Milliseconds FrameCost::*;

    /// Runs the tests that a GoogleTest filter picks, at 60 frames a second and drawing as a window without a GPU does.
    explicit FrameLog(const std::string& filter);

    std::size_t Count() const { return frames.size(); }
    const FrameCost& Percentile(int percent, Measure measure);
    const FrameCost& Worst(Measure measure) { return Percentile(100, measure); }
    /// Of all the frames played, those at rest too, as if they had come at 60 a second.
    double PercentOfACore() const;

    /// Forgets the frames played so far by the tests that are running.
    static void StartAfresh();

private:
    void PlayTimedFrame(Player& player);

    std::vector<FrameCost> frames;
    long played = 0;
    Milliseconds threadTime{};
};

} // namespace pennaro
