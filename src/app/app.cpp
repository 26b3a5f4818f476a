#include "app/app.h"

#include "app/connections.h"
#include "app/game_types.h"
#include "engine/scene/scene_stack.h"
#include "shell/boot/scene_controller.h"

namespace pennaro {

App::App(std::vector<std::string> assetFolders, Vec2 screenSize, std::uint64_t seed, AudioOutput& audio)
    : engine({.assetFolders = std::move(assetFolders),
              .scenes = {"scenes/boot", "scenes/loader", "scenes/menu"},
              .screenSize = screenSize,
              .seed = seed,
              .audio = audio})
{
    AddGameTypes();
    ConnectFolders(*this);
    engine.Scenes().Load(kBootScene);
    engine.EndFrame();
}

} // namespace pennaro
