#pragma once

#include "support/fakes/fake_platform.h"
#include "support/stage.h"

namespace pennaro {

/// A bare engine in a fake outside world, with the records of a new player.
struct PlatformStage {
    TemporaryFolder data;
    FakePlatform platform{data.Path()};
    Stage stage;

    /// Runs frames, with the platform's callbacks between them.
    void Play(float seconds = 0.5f)
    {
        for (const double end = stage.engine.Time() + seconds - 1e-4; stage.engine.Time() < end;) {
            platform.Poll(kFrameSeconds);
            stage.Frame(kFrameSeconds);
        }
    }

    static constexpr float kFrameSeconds = 0.02f;
};

} // namespace pennaro
