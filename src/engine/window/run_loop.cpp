#include "engine/window/run_loop.h"

#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/resources/resources.h"
#include "engine/scene/screen.h"
#include "engine/window/desktop_input.h"
#include "engine/window/frame_pacing.h"
#include "engine/window/window.h"

#include <SDL_events.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace pennaro {
namespace {

using SteadyClock = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<float>;

class Loop {
public:
    Loop(Window& window, Engine& engine, const LoopHooks& hooks) : window(window), engine(engine), hooks(hooks) {}

    void Run()
    {
        while (TakeEvents()) {
            PlayFrame();
            Rest();
        }
    }

private:
    /// False when it is time to quit.
    bool TakeEvents()
    {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                return false;
            if (event.type == SDL_WINDOWEVENT)
                OnWindowEvent(event.window.event);
            else if (auto input = InputOf(event, window))
                engine.Input().Post(std::move(*input));
        }
        return true;
    }

    void OnWindowEvent(Uint8 what)
    {
        if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED)
            engine.Leave(Absence::windowInactive);
        else if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_RESTORED)
            engine.Return(Absence::windowInactive);
        else if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED) {
            window.ForgetShownPixels();
            engine.MarkChanged();
        }
    }

    void PlayFrame()
    {
        const auto previousStart = std::exchange(frameStart, SteadyClock::now());
        const float seconds = RealSeconds(frameStart - previousStart).count();
        engine.Display().Resize(window.PixelSize());
        hooks.poll(seconds);
        engine.Update(wasInBackground ? 0 : seconds, std::exchange(restedSeconds, 0.0f));
        if (engine.NeedsRedraw())
            window.Present(engine);
        engine.EndFrame();
        FollowKeyboardFocus(engine, window);
        wasInBackground = engine.IsInBackground();
    }

    void Rest()
    {
        std::this_thread::sleep_for(TimeUntil(ShortestFrame(window.Pace())));
        const RealSeconds idle = TimeUntil(SecondsUntilDue());
        if (idle.count() > 0 && !hooks.isBusy()) {
            if (!std::exchange(isResting, true))
                GiveBackFreedMemory();
            const auto sleepStart = SteadyClock::now();
            SDL_WaitEventTimeout(nullptr, TimeoutOf(idle));
            restedSeconds = RealSeconds(SteadyClock::now() - sleepStart).count();
        } else {
            isResting = false;
        }
    }

    float SecondsUntilDue() const
    {
        const float engineDue = engine.SecondsUntilNextFrame();
        return engineDue > 0 ? std::min(engineDue, hooks.secondsUntilDue()) : 0;
    }

    /// In whole milliseconds, rounded up so that the deadline has passed on waking; -1 waits for an event alone.
    static int TimeoutOf(RealSeconds idle)
    {
        constexpr RealSeconds kLongestTimeout = std::chrono::hours(24);
        if (idle >= kLongestTimeout)
            return -1;
        return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(idle).count());
    }

    /// Memory that the frames freed stays with the process until it is given back: a burst of new pictures would
    /// otherwise leave the resting game holding megabytes it does not use.
    static void GiveBackFreedMemory() { malloc_trim(0); }

    RealSeconds TimeUntil(float secondsAfterFrameStart) const
    {
        return RealSeconds(secondsAfterFrameStart) - (SteadyClock::now() - frameStart);
    }

    Window& window;
    Engine& engine;
    const LoopHooks& hooks;
    SteadyClock::time_point frameStart = SteadyClock::now();
    /// The time since such a frame was spent away, and is not game time.
    bool wasInBackground = false;
    /// Since the last frame that had to follow another at once.
    bool isResting = false;
    /// Slept before the coming frame, as nothing was due.
    float restedSeconds = 0;
};

} // namespace

void RunLoop(Window& window, Engine& engine, const LoopHooks& hooks)
{
    if (const SpriteRef icon = Resources::LoadSprite("art/app_icon"))
        window.SetIcon(*icon->Pixels());
    Loop(window, engine, hooks).Run();
}

} // namespace pennaro
