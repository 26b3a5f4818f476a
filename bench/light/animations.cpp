/*
 * Plays two moving screens and empties the frame log once each is set up, so that launching and
 * settling stay out of the timings of the four seconds that follow.
 */
#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "frame_log.h"
#include "support/quiz_player.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

constexpr auto kWatched = 4s;

/// The screens that keep moving for a while, timed only while they move.
class Animation : public testing::Test {
protected:
    QuizPlayer player;
};

TEST_F(Animation, TurningWheel)
{
    player.Launch();
    player.Tap("wheelButton");
    player.Wait(1s);
    player.Tap("spinButton");
    FrameLog::StartAfresh();
    player.Wait(kWatched);
}

TEST_F(Animation, ScrollingList)
{
    player.content.UseEverything();
    player.Launch();
    player.Wait(1s);
    FrameLog::StartAfresh();
    for (int frame = 0; frame < 60 * kWatched.count(); ++frame) {
        // The sign flips every 60 frames, so the 30 notches turned in one second are turned back
        // in the next, over 240 frames.
        const float notches = frame / 60 % 2 == 0 ? -0.5f : 0.5f;
        TheEngine().Input().Post(WheelTurned{player.screenSize / 2, notches});
        player.Frame();
    }
}

} // namespace
} // namespace pennaro
