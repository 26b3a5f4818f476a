#pragma once

#include "engine/core/geometry.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace pennaro {

class AudioOutput;
class InputRouter;
class LifeCycle;
class Node;
class Painter;
class SceneStack;
class Scheduler;
class Screen;

struct EngineSetup {
    std::vector<std::string> assetFolders;
    /// The resource paths of the scenes, by number.
    std::vector<std::string> scenes;
    Vec2 screenSize;
    std::uint64_t seed = 0;
    AudioOutput& audio;
};

/// Why the game is in the background. It returns when the last reason has gone.
enum class Absence { windowInactive, coveredByOverlay };

/// Runs the frames of the scene graph. There is one at a time; it knows of no window and no clock.
///
/// A frame is Update, then Draw if NeedsRedraw, then EndFrame.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Of the seconds since the last frame, the loop slept `restedSeconds` because nothing was due: they are no stall,
    /// and nothing moved in them.
    void Update(float seconds, float restedSeconds = 0);
    bool NeedsRedraw() const { return needsRedraw; }
    void Draw(Painter& painter);
    void EndFrame();
    /// Draws the scene as it stands, without counting as the frame's drawing.
    void Paint(Painter& painter);

    /// How long the loop may sleep if no input comes; infinite when nothing is due.
    float SecondsUntilNextFrame() const;
    /// Asks for a frame no later than this, in game time. It holds for one frame.
    void WakeWithin(float seconds);
    /// Lays out the whole scene again, and redraws it.
    void MarkChanged();
    /// For a node that has marked where the layout changed.
    void MarkLayoutAndRedraw() { needsLayout = needsRedraw = true; }
    /// Runs the first shows that are due and brings the layout up to date.
    void Settle();

    void Leave(Absence reason);
    void Return(Absence reason);
    bool IsInBackground() const { return absences != 0; }
    void Quit();

    /// Game seconds since the start; they stand still in the background.
    double Time() const { return time; }
    float FrameDuration() const { return frameDuration; }
    /// How many frames have been updated.
    std::uint64_t FrameNumber() const { return frameNumber; }

    Node& Canvas() const;
    Screen& Display() const;
    SceneStack& Scenes() const;
    InputRouter& Input() const;
    LifeCycle& Life() const;
    Scheduler& Tasks() const;
    AudioOutput& Audio() const { return audio; }

private:
    struct Parts;

    void Advance(float seconds, float restedSeconds);
    void RunFixedSteps(float restedSeconds);

    AudioOutput& audio;
    std::unique_ptr<Parts> parts;
    double time = 0;
    double fixedTime = 0;
    double wakeTime = std::numeric_limits<double>::infinity();
    float frameDuration = 0;
    std::uint64_t frameNumber = 0;
    unsigned absences = 0;
    bool needsLayout = true;
    bool needsRedraw = true;
};

Engine& TheEngine();

} // namespace pennaro
