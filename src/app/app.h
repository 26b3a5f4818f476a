#pragma once

#include "engine/core/handle.h"
#include "engine/engine.h"

namespace pennaro {

/// One run of the game on the current platform, starting at the boot scene. Whoever makes it plays its frames.
class App : public Object {
public:
    App(std::vector<std::string> assetFolders, Vec2 screenSize, std::uint64_t seed, AudioOutput& audio);

    Engine engine;
};

} // namespace pennaro
