#pragma once

#include "platform/haptics.h"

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

private:
    enum class Controllers { notLookedFor, ready, unavailable };

    /// Whether rumble is wanted and possible.
    bool Prepare();

    bool enabled = true;
    Controllers controllers = Controllers::notLookedFor;
};

} // namespace pennaro
