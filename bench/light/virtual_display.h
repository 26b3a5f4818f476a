#pragma once

#include "child_process.h"
#include "support/temporary_folder.h"

#include <optional>

namespace pennaro {

/// An X server with a black 540x960 screen in a file, on which the programs started from now on open their windows.
class VirtualDisplay {
public:
    VirtualDisplay();

    void WaitUntilLit() const;
    void WaitUntilDark() const;
    /// Throws if something keeps moving.
    void WaitUntilStill() const;
    /// How often the screen changes, watched closely for so long.
    double FramesPerSecond(Milliseconds span) const;

private:
    bool IsLit() const;

    TemporaryFolder folder;
    std::optional<ChildProcess> server;
};

} // namespace pennaro
