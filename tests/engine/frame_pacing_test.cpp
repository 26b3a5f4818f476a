/*
 * Checks that the shortest frame lasts one refresh of the display, taking a rate of 0 as 60 Hz,
 * and half a refresh when presenting waits.
 */
#include "engine/window/frame_pacing.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

TEST(FramePacing, NeverFasterThanTheDisplayUnlessTheRendererWaitsForIt)
{
    const std::pair<DisplayPace, float> cases[] = {
        {{.refreshRate = 60}, 1.0f / 60},
        {{.refreshRate = 144}, 1.0f / 144},
        {{.refreshRate = 0}, 1.0f / 60},
        {{.refreshRate = 60, .presentWaits = true}, 1.0f / 120},
    };
    for (const auto& [pace, seconds] : cases)
        EXPECT_FLOAT_EQ(ShortestFrame(pace), seconds) << pace.refreshRate << (pace.presentWaits ? " waits" : "");
}

} // namespace
} // namespace pennaro
