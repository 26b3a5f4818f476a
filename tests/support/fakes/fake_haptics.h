/*
 * Records the haptic presets that are played while haptics are enabled, and drops the others.
 */
#pragma once

#include "platform/haptics.h"

#include <vector>

namespace pennaro {

class FakeHaptics : public Haptics {
public:
    bool enabled = true;
    std::vector<HapticPreset> played;

    void SetEnabled(bool value) override { enabled = value; }

    void Play(HapticPreset preset) override
    {
        if (enabled)
            played.push_back(preset);
    }
};

} // namespace pennaro
