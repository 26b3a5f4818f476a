#pragma once

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "support/fakes/fake_audio.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace pennaro {

/// The game's asset folders, behind one of a test's own.
std::vector<std::string> FoldersWith(const TemporaryFolder& first);

/// A bare engine, one pixel to the unit, for tests of what lies below the game.
class Stage {
public:
    Stage();

    /// Writes the markup to "test.xml" or the like, makes it in the scene and plays a frame.
    Node& Build(std::string_view markup);
    void Frame(float seconds = 0.02f);
    void Wait(float seconds);

    LogWatch log;
    /// Looked in before the game's own assets.
    TemporaryFolder assets;
    FakeAudio audio;
    Engine engine;

private:
    int builds = 0;
};

} // namespace pennaro
