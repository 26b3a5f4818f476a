#include "engine/draw/capture.h"
#include "engine/draw/offscreen_canvas.h"
#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/widgets/recycling_list.h"
#include "support/quiz_player.h"
#include "support/until_sharp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <thread>

namespace pennaro {
namespace {

/// Draws every frame as the window does: only what changed since the frame before, with new pictures made on another
/// thread.
class DrawnFrames : public testing::Test {
protected:
    DrawnFrames()
    {
        drawnFrame = std::exchange(Player::playFrame, [this](Player& playing) {
            if (isPaced)
                std::this_thread::sleep_until(frameBegan + std::chrono::duration<double>(playing.frameSeconds));
            frameBegan = std::chrono::steady_clock::now();
            playing.platform.Poll(playing.frameSeconds);
            TheEngine().Update(playing.frameSeconds);
            if (TheEngine().NeedsRedraw()) {
                if (!window) {
                    window.emplace(playing.screenSize);
                    window->PrepareElsewhere();
                }
                window->Present();
            }
            TheEngine().EndFrame();
        });
        player.frameSeconds = 1.0f / 60;
    }

    ~DrawnFrames() override { Player::playFrame = drawnFrame; }

    /// Once the screen has come to rest and is sharp, the window must show what a picture taken afresh shows.
    void ExpectTheWindowToShowTheScreen()
    {
        player.Wait(1s);
        FrameUntilSharp(*window, [this] { player.Frame(); });
        EXPECT_EQ(window->Pixels().pixels, CaptureScreen().pixels);
    }

    std::function<void(Player&)> drawnFrame;
    /// Whether each frame waits out the time that it stands for, as in a window; the pictures made on another thread
    /// then arrive within as many frames as there, however fast the frames could come.
    bool isPaced = false;
    std::chrono::steady_clock::time_point frameBegan;
    std::optional<OffscreenCanvas> window;
    QuizPlayer player;
};

TEST_F(DrawnFrames, AfterAFlickedListATurnedWheelAndABobbingFinger)
{
    player.content.UseEverything();
    player.Launch([](GameData& record, LevelsDataBase&) { record.isFinishTutorial = record.isFingerTutorial = false; });
    player.Wait(1.3s);
    ExpectTheWindowToShowTheScreen();

    player.Tap("level0");
    player.Tap("back");
    player.Drag(player.Find("level1").CanvasBounds().Centre(), {0, 600});
    ExpectTheWindowToShowTheScreen();

    player.Tap("wheelButton");
    player.Tap("spinButton");
    player.Wait(6s);
    ExpectTheWindowToShowTheScreen();
}

TEST_F(DrawnFrames, EverySharpFrameOfAFlickedListIsWhatAWholeRepaintShows)
{
    player.content.UseEverything();
    player.Launch();
    player.Wait(1s);
    const auto inWindow = [&](float y) { return Vec2{270, player.screenSize.y - y}; };
    int compared = 0;
    // Up the list and back, each flick left to glide; rows move as pixels, and pictures arrive on the way.
    isPaced = true;
    for (const float direction : {-1.0f, 1.0f}) {
        TheEngine().Input().Post(PointerDown{inWindow(480)});
        for (const float step : {60.0f, 120.0f, 180.0f, 240.0f}) {
            TheEngine().Input().Post(PointerMoved{inWindow(480 + direction * step)});
            player.Frame();
        }
        TheEngine().Input().Post(PointerUp{inWindow(480 + direction * 240)});
        // A second of glide and rest; the frames until the pictures that the flick brings in arrive are not compared.
        for (int frame = 0; frame < 60; ++frame) {
            player.Frame();
            if (window->UsedPainter().CanSharpen())
                continue;
            ++compared;
            ASSERT_EQ(window->Pixels().pixels, CaptureScreen().pixels) << direction << ' ' << frame;
        }
    }
    EXPECT_GT(compared, 40);
}

TEST_F(DrawnFrames, ARestingListHasTheRowsThatTwoQuickFlicksBringInReadyBeforeTheyShow)
{
    player.content.UseEverything();
    player.Launch();
    const auto limit = std::chrono::steady_clock::now() + 20s;
    do {
        player.Frame();
        std::this_thread::sleep_for(1ms);
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the list never came to rest";
    } while (TheEngine().SecondsUntilNextFrame() < 1 || window->UsedPainter().CanSharpen());

    const auto& list = *player.Find("list").Get<RecyclingList>();
    const auto inWindow = [&](float y) { return Vec2{270, player.screenSize.y - y}; };
    std::set<std::string> rowsSeen;
    const auto playWhileMoving = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            player.Frame();
            // Once it rests, it makes ready the rows around it again.
            if (list.IsAtRest())
                return;
            EXPECT_FALSE(window->UsedPainter().CanSharpen()) << frame;
            for (const Node* row : list.Cells()) {
                rowsSeen.insert(row->Name());
                EXPECT_FALSE(player.Sees(row->Name() + "/loader")) << row->Name() << " at frame " << frame;
            }
        }
    };
    // Quick flicks, 70 pixels a frame; the second comes while the first still glides, and carries the list on.
    for (const int glideFrames : {42, 240}) {
        TheEngine().Input().Post(PointerDown{inWindow(560)});
        for (const float step : {70.0f, 140.0f, 210.0f, 280.0f}) {
            TheEngine().Input().Post(PointerMoved{inWindow(560 - step)});
            playWhileMoving(1);
        }
        TheEngine().Input().Post(PointerUp{inWindow(280)});
        playWhileMoving(glideFrames);
    }
    EXPECT_GT(rowsSeen.size(), 15U);
}

} // namespace
} // namespace pennaro
