#pragma once

#include <functional>
#include <limits>

namespace pennaro {

class Engine;
class Window;

/// How work outside the engine takes part in the loop.
struct LoopHooks {
    /// Called before each frame, in the background too, with the real seconds since its last call.
    std::function<void(float realSeconds)> poll = [](float) {};
    /// While this holds, the loop does not rest between frames.
    std::function<bool()> isBusy = [] { return false; };
    /// How long the loop may rest before `poll` is due again, in real seconds; infinite while only an event can bring
    /// work. Work that arrives on another thread, such as a watch on a folder, ends the rest with WakeLoop.
    std::function<float()> secondsUntilDue = [] { return std::numeric_limits<float>::infinity(); };
};

/// Runs frames, and sleeps while there is nothing to do, until the window is closed or SIGINT or SIGTERM comes. The
/// quit step is the caller's.
void RunLoop(Window& window, Engine& engine, const LoopHooks& hooks = {});

} // namespace pennaro
