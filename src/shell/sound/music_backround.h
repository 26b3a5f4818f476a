#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// The scene's music: fades in and out with the player's switch, and pauses with the app.
class MusicBackround : public Component {
public:
    explicit MusicBackround(Binding& binding);

    static inline Handle<MusicBackround> instance;

    void PlayMusic();
    void StopMusic();
    static void UnPauseMusic();

protected:
    void OnFirstShown() override;
    void OnHidden() override;
    void OnPause() override;
    void OnResume() override;

private:
    Task FadeIn();
    Task FadeOut();
    Task Fade(float from, float to) const;

    std::string music = Value<std::string>("music");
    /// For a fade over the whole range from 0 to 1.
    int fadeTime = Value<int>("fadeTime");
    float maxVolume = Value<float>("maxVolume");
    TaskHandle fade;
};

} // namespace pennaro
