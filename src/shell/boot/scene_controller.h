#pragma once

#include "engine/animation/animator.h"

namespace pennaro {

enum SceneNumber { kBootScene, kLoaderScene, kMenuScene };

/// Switches scenes, behind a fade if it has one, and leaves the boot scene after a second.
class SceneController : public Component {
public:
    explicit SceneController(Binding& binding);

    static inline Handle<SceneController> instance;

    void Load(int sceneNum);
    void LoadLoader() { Load(kLoaderScene); }
    void LoadMainMenu() { Load(kMenuScene); }

protected:
    void OnFirstShown() override;

private:
    void LoadSceneFader();

    bool activeFader = Value<bool>("activeFader");
    Handle<Node> faderImage = Widget("faderImage");
    Handle<Animator> screenFadeAnim = Sibling<Animator>();
    int faderSceneIndex = kBootScene;
};

/// For a boot scene without the switcher's pause: goes to the loader at once.
class PreLoadScene : public Component {
public:
    using Component::Component;

protected:
    void OnFirstShown() override;
};

} // namespace pennaro
