#pragma once

#include "platform/haptics.h"

#include <cstdint>

namespace pennaro {

/// Haptics on every game controller that is plugged in.
class ControllerRumble : public Haptics {
public:
    ControllerRumble() = default;
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;
    ~ControllerRumble() override;

    void SetEnabled(bool isEnabled) override;
    void Play(HapticPreset preset) override;
    /// Stops a rumble whose time is up.
    void Poll();
    /// Until Poll has a rumble to stop; infinite while none plays.
    float SecondsUntilQuiet() const;

private:
    enum class Controllers { notLookedFor, ready, unavailable };

    /// Whether rumble is wanted and possible.
    bool Prepare();

    bool enabled = true;
    Controllers controllers = Controllers::notLookedFor;
    /// In SDL's milliseconds, when the last rumble ends; 0 while none plays.
    std::uint64_t quietAt = 0;
};

} // namespace pennaro
