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

/// The log of the tests that are running, which a test may empty to time only what follows.
FrameLog* running = nullptr;

/// The tests play at this pace, as the window does.
constexpr std::chrono::duration<double> kFrame{1.0 / 60};

Milliseconds DrawIfChanged(Vec2 screenSize)
{
    if (!TheEngine().NeedsRedraw())
        return {};
    const Milliseconds start = ThreadTime();
    if (!*canvas) {
        canvas->emplace(screenSize);
        (*canvas)->PrepareElsewhere();
    }
    (*canvas)->Present();
    return ThreadTime() - start;
}

/// Polls the player's fakes, and gives the time its studio spent answering there. That is not the game's: a real studio
/// is another program, or the threads of one that the game starts.
Milliseconds PollAndTimeTheStudio(Player& player)
{
    FakeHttp::Server& server = player.platform.http.server;
    const FakeHttp::Server studio = server;
    Milliseconds answering{};
    if (studio)
        server = [&](const HttpRequest& request) {
            const Milliseconds start = ThreadTime();
            HttpResponse response = studio(request);
            answering += ThreadTime() - start;
            return response;
        };
    player.platform.Poll(player.frameSeconds);
    server = studio;
    return answering;
}

} // namespace

void FrameLog::PlayTimedFrame(Player& player)
{
    player.frameSeconds = static_cast<float>(kFrame.count());
    const Milliseconds wallStart = WallTime();
    const Milliseconds start = ThreadTime();
    const Milliseconds studio = PollAndTimeTheStudio(player);
    TheEngine().Update(player.frameSeconds);
    const Milliseconds drawing = DrawIfChanged(player.screenSize);
    TheEngine().EndFrame();
    const Milliseconds whole = ThreadTime() - start - studio;
    ++played;
    threadTime += whole;

    // A frame that loads or saves counts even when it shows nothing new.
    if (drawing > 0ms || whole > 1ms)
        frames.push_back({whole - drawing, whole, WallTime() - wallStart - studio,
                          testing::UnitTest::GetInstance()->current_test_info()->name(), TheEngine().Time()});
}

FrameLog::FrameLog(const std::string& filter)
{
    const auto untimed = std::exchange(Player::playFrame, [this](Player& player) { PlayTimedFrame(player); });
    running = this;
    GTEST_FLAG_SET(filter, filter);
    const bool passed = RUN_ALL_TESTS() == 0;
    running = nullptr;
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

void FrameLog::StartAfresh()
{
    if (!running)
        return;
    running->frames.clear();
    running->played = 0;
    running->threadTime = {};
}

double FrameLog::PercentOfACore() const
{
    return 100 * threadTime / (played * kFrame);
}

} // namespace pennaro
