/*
 * Builds the canvas layers and swaps scenes at the end of a frame. Loading only notes a request,
 * and a later one replaces it together with its callback.
 */
#include "engine/scene/scene_stack.h"

#include "engine/engine.h"
#include "engine/markup/instantiate.h"
#include "engine/scene/life_cycle.h"

namespace pennaro {
namespace {

constexpr int kOverlayOrder = 1000;

Node& AddLayer(Node& canvas, std::string name)
{
    Node& layer = canvas.AddChild(std::move(name));
    layer.Stretch();
    layer.Show();
    return layer;
}

} // namespace

SceneStack::SceneStack(Node& canvas, std::vector<std::string> scenePaths)
    : scenePaths(std::move(scenePaths)), scene(AddLayer(canvas, "scene")), kept(AddLayer(canvas, "kept")),
      overlay(AddLayer(canvas, "overlay"))
{
    overlay.SetSortOrder(kOverlayOrder);
}

void SceneStack::Load(int number)
{
    request = Request{number, 0, {}};
}

void SceneStack::LoadAsync(int number, Action onLoaded)
{
    request = Request{number, 1, std::move(onLoaded)};
}

void SceneStack::EndFrame()
{
    // Tested before it is lowered: a count of 0 is due at the next EndFrame, a count of 1 at the
    // one after.
    if (!request || request->framesLeft-- > 0)
        return;
    // Taken out first, so that a load requested while the new scene is made, or by the callback,
    // stays for a later frame.
    const Request due = std::move(*request);
    request.reset();

    // The old scene is wholly gone before the new one is made, so that its one-per-scene objects make room.
    scene.DestroyChildren();
    TheEngine().Life().FreeDiscarded();
    currentNumber = due.number;
    Instantiate(scenePaths.at(static_cast<std::size_t>(due.number)), scene);
    if (due.onLoaded)
        due.onLoaded();
}

} // namespace pennaro
