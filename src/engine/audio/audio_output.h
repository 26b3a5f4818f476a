#pragma once

#include <string_view>

namespace pennaro {

/// One-shot sounds, which overlap, and one looping music source. Clips are named by resource path ("sounds/click").
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void PlayOneShot(std::string_view clip) = 0;

    virtual void PlayMusic(std::string_view clip) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopMusic() = 0;
    /// From 0 to 1.
    virtual void SetMusicVolume(float volume) = 0;
};

} // namespace pennaro
