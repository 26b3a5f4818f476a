/*
 * Runs an engine on fake audio and a test's own asset folder, with markup written there and
 * instantiated on demand. Frame() advances it by a step, and Wait() repeats that by the engine's
 * clock.
 */
#include "support/stage.h"

#include "engine/markup/instantiate.h"
#include "engine/resources/asset_files.h"
#include "engine/scene/scene_stack.h"
#include "engine/tasks/off_main_thread.h"

namespace pennaro {

std::vector<std::string> FoldersWith(const TemporaryFolder& first)
{
    auto folders = AssetFiles::FoldersOfThisProgram();
    folders.insert(folders.begin(), first.Path());
    return folders;
}

Stage::Stage()
    : engine({.assetFolders = FoldersWith(assets),
              .scenes = {"scene0", "scene1"},
              .screenSize = {1080, 1920},
              .audio = audio})
{
}

Node& Stage::Build(std::string_view markup)
{
    // A new name for each build, so no earlier markup is overwritten.
    const std::string path = "test" + std::to_string(++builds);
    assets.Write(path + ".xml", markup);
    Node& node = Instantiate(path, engine.Scenes().Scene());
    Frame();
    return node;
}

void Stage::Frame(float seconds)
{
    FinishWorkOffTheMainThread();
    engine.Update(seconds);
    engine.EndFrame();
}

void Stage::Wait(float seconds)
{
    // The slack keeps rounding from adding a frame: 0.1 s takes five of 0.02 s.
    for (const double end = engine.Time() + seconds - 1e-4; engine.Time() < end;)
        Frame();
}

} // namespace pennaro
