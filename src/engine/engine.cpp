#include "engine/engine.h"

#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/input/input_router.h"
#include "engine/resources/asset_files.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/placed_drawing.h"
#include "engine/scene/placement.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/screen.h"
#include "engine/tasks/off_main_thread.h"
#include "engine/tasks/scheduler.h"
#include "engine/widgets/widget_types.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pennaro {
namespace {

/// A longer stall is not made up for, so that nothing leaps.
constexpr float kLongestFrame = 0.5f;
constexpr float kNothingDue = std::numeric_limits<float>::infinity();

Engine* current = nullptr;

unsigned Bit(Absence reason)
{
    return 1u << static_cast<unsigned>(reason);
}

} // namespace

struct Engine::Parts {
    explicit Parts(EngineSetup& setup) : screen(*canvas, setup.screenSize), scenes(*canvas, std::move(setup.scenes)) {}

    LifeCycle life;
    Scheduler tasks;
    InputRouter input;
    std::unique_ptr<Node> canvas = Node::MakeRoot();
    Screen screen;
    SceneStack scenes;
    /// Kept from frame to frame, as growing them anew each time costs more than placing the nodes.
    KeptPlacements placements;
};

Engine& TheEngine()
{
    return *current;
}

Engine::Engine(EngineSetup setup) : audio(setup.audio)
{
    current = this;
    Random::Seed(setup.seed);
    AssetFiles::SetFolders(std::move(setup.assetFolders));
    AddWidgetTypes();
    parts = std::make_unique<Parts>(setup);
}

Engine::~Engine()
{
    // The scene goes first: it may count on what is kept across scenes.
    Canvas().DestroyChildren();
    Life().FreeDiscarded();
    ResetProcessState();
    current = nullptr;
}

void Engine::Update(float seconds, float restedSeconds)
{
    ++frameNumber;
    restedSeconds = std::clamp(restedSeconds, 0.0f, seconds);
    if (!IsInBackground())
        Advance(restedSeconds + std::min(seconds - restedSeconds, kLongestFrame), restedSeconds);
    // Input comes after the clock has moved, so that what a tap starts never begins with the time slept before it.
    Input().Dispatch();
    Settle();
}

void Engine::Advance(float seconds, float restedSeconds)
{
    Life().RunFirstShows();
    frameDuration = seconds;
    time += seconds;
    wakeTime = std::numeric_limits<double>::infinity();
    RunFixedSteps(restedSeconds);
    Life().RunFrame(seconds);
    Tasks().Run(Phase::frame, time);
}

void Engine::RunFixedSteps(float restedSeconds)
{
    // Each step that fell in the rest would find the same still scene, so the last of them stands for them all.
    const double restedSteps = std::floor(restedSeconds / kFixedStep);
    if (restedSteps > 1)
        fixedTime += (restedSteps - 1) * kFixedStep;
    while (fixedTime + kFixedStep <= time) {
        fixedTime += kFixedStep;
        Tasks().Run(Phase::fixedStep, time);
        Life().RunFixedStep();
    }
}

void Engine::Settle()
{
    // Laying out a list can make new rows, which are first shown and laid out in their turn.
    do {
        Life().RunFirstShows();
        if (std::exchange(needsLayout, false))
            ArrangeMarked(Canvas());
    } while (Life().HasFirstShowsDue());
}

void Engine::Draw(Painter& painter)
{
    needsRedraw = false;
    Paint(painter);
}

void Engine::Paint(Painter& painter)
{
    PlaceShownNodes(Canvas(), PlacementUse::drawing, parts->placements);
    DrawPlaced(painter, parts->placements);
}

void Engine::EndFrame()
{
    if (!IsInBackground()) {
        Tasks().Run(Phase::endOfFrame, time);
        Scenes().EndFrame();
    }
    Life().FreeDiscarded();
}

float Engine::SecondsUntilNextFrame() const
{
    if (needsRedraw || Input().HasQueued())
        return 0;
    // Game time stands still in the background, so nothing of the game can fall due there.
    if (IsInBackground())
        return kNothingDue;
    // A wake that is due already needs no task's deadline, as while a list glides.
    if (wakeTime <= time || Scenes().IsLoading() || IsWorkOffTheMainThread())
        return 0;
    return static_cast<float>(std::max(0.0, std::min(wakeTime, Tasks().NextDeadline(time)) - time));
}

void Engine::MarkChanged()
{
    Canvas().MarkChanged();
}

void Engine::WakeWithin(float seconds)
{
    wakeTime = std::min(wakeTime, time + seconds);
}

void Engine::Leave(Absence reason)
{
    if (std::exchange(absences, absences | Bit(reason)) != 0)
        return;
    Input().CancelPointer();
    Life().Pause();
}

void Engine::Return(Absence reason)
{
    if (std::exchange(absences, absences & ~Bit(reason)) == Bit(reason))
        Life().Resume();
}

void Engine::Quit()
{
    Life().Quit();
}

Node& Engine::Canvas() const
{
    return *parts->canvas;
}

Screen& Engine::Display() const
{
    return parts->screen;
}

SceneStack& Engine::Scenes() const
{
    return parts->scenes;
}

InputRouter& Engine::Input() const
{
    return parts->input;
}

LifeCycle& Engine::Life() const
{
    return parts->life;
}

Scheduler& Engine::Tasks() const
{
    return parts->tasks;
}

} // namespace pennaro
