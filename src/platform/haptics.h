#pragma once

namespace pennaro {

enum class HapticPreset { selection, success, failure, lightImpact, mediumImpact };

class Haptics {
public:
    virtual ~Haptics() = default;

    /// On until switched off.
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Play(HapticPreset preset) = 0;
};

} // namespace pennaro
