#include "frame_log.h"

#include "engine/core/process_state.h"
#include "engine/draw/offscreen_canvas.h"
#include "engine/engine.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace pennaro {
namespace {

/// Every start of the game gets a new one, and so begins without textures.
ProcessState<std::optional<OffscreenCanvas>> canvas;

Milliseconds DrawIfChanged(Vec2 screenSize)
{
    if (!TheEngine().NeedsRedraw())
        return {};
    const Milliseconds start = ThreadTime();
    if (!*canvas)
        canvas->emplace(screenSize);
    (*canvas)->Present();
    return ThreadTime() - start;
}

void PlayTimedFrame(Player& player, std::vector<FrameCost>& frames)
{
    player.frameSeconds = 1.0f / 60;
    const Milliseconds wallStart = WallTime();
    const Milliseconds start = ThreadTime();
    player.platform.Poll(player.frameSeconds);
    TheEngine().Update(player.frameSeconds);
    const Milliseconds drawing = DrawIfChanged(player.screenSize);
    TheEngine().EndFrame();
    const Milliseconds whole = ThreadTime() - start;

    // A frame that loads or saves counts even when it shows nothing new.
    if (drawing > 0ms || whole > 1ms)
        frames.push_back({whole - drawing, whole, WallTime() - wallStart,
                          testing::UnitTest::GetInstance()->current_test_info()->name(), TheEngine().Time()});
}

} // namespace

FrameLog::FrameLog(const std::string& filter)
{
    const auto untimed = std::exchange(Player::playFrame, [this](Player& player) { PlayTimedFrame(player, frames); });
    GTEST_FLAG_SET(filter, filter);
    const bool passed = RUN_ALL_TESTS() == 0;
    Player::playFrame = untimed;
    if (!passed || frames.empty())
        throw std::runtime_error("could not play " + filter);
}

const FrameCost& FrameLog::Percentile(int percent, Measure measure)
{
    const auto frame = frames.begin() + (std::ssize(frames) - 1) * percent / 100;
    std::ranges::nth_element(frames, frame, {}, measure);
    return *frame;
}

} // namespace pennaro
