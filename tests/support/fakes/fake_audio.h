#pragma once

#include "engine/audio/audio_output.h"

#include <string>
#include <vector>

namespace pennaro {

class FakeAudio : public AudioOutput {
public:
    enum class Music { stopped, playing, paused };

    std::vector<std::string> played;
    Music music = Music::stopped;
    float volume = 1;

    void PlayOneShot(std::string_view clip) override { played.emplace_back(clip); }
    void PlayMusic(std::string_view /*clip*/) override { music = Music::playing; }
    void PauseMusic() override { music = music == Music::playing ? Music::paused : music; }
    void ResumeMusic() override { music = music == Music::paused ? Music::playing : music; }
    void StopMusic() override { music = Music::stopped; }
    void SetMusicVolume(float newVolume) override { volume = newVolume; }
};

} // namespace pennaro
