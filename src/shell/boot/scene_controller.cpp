/*
 * Switches scenes directly or behind a fade. With the fader, control passes through the animator:
 * the end of fade_out starts the load, the finished load triggers fade_in, and its end hides the
 * fader again.
 */
#include "shell/boot/scene_controller.h"

#include "data/deferred.h"
#include "engine/engine.h"
#include "engine/scene/scene_stack.h"
#include "engine/scene/singleton.h"

namespace pennaro {

SceneController::SceneController(Binding& binding) : Component(binding)
{
    BecomeProcessWide(*this, instance);
    screenFadeAnim->Ended("fade_out").Connect(*this, &SceneController::LoadSceneFader);
    screenFadeAnim->Ended("fade_in").Connect(*faderImage, &Node::Hide);
}

void SceneController::OnFirstShown()
{
    constexpr float kBootTime = 1;
    StartTask(Utilities::WaitFunction(kBootTime, [] { TheEngine().Scenes().LoadAsync(kLoaderScene); }));
}

void SceneController::Load(int sceneNum)
{
    if (!activeFader) {
        TheEngine().Scenes().LoadAsync(sceneNum);
        return;
    }
    faderImage->Show();
    // Kept in a field because LoadSceneFader reads it only when fade_out ends; another Load before
    // then replaces the target.
    faderSceneIndex = sceneNum;
    screenFadeAnim->SetTrigger("fade_out");
}

void SceneController::LoadSceneFader()
{
    TheEngine().Scenes().LoadAsync(faderSceneIndex, [this] { screenFadeAnim->SetTrigger("fade_in"); });
}

void PreLoadScene::OnFirstShown()
{
    TheEngine().Scenes().Load(kLoaderScene);
}

} // namespace pennaro
