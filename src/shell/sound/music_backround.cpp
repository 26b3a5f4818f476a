/*
 * Plays the scene's music through the engine's audio output, and changes its volume by fades that
 * run as tasks. PlayMusic and StopMusic share one task handle, so a new fade replaces the one
 * under way. Pausing and resuming act on the output directly, and only while
 * isStartSessionMainMenu is set in GameHelper.
 */
#include "shell/sound/music_backround.h"

#include "data/deferred.h"
#include "data/game_data.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_output.h"
#include "engine/engine.h"
#include "engine/scene/singleton.h"
#include "shell/game_helper.h"

namespace pennaro {

MusicBackround::MusicBackround(Binding& binding) : Component(binding)
{
    BecomeSceneWide(*this, instance);
}

void MusicBackround::OnFirstShown()
{
    if (GameData::Instance().isMusicOn)
        PlayMusic();
}

void MusicBackround::OnHidden()
{
    TheEngine().Audio().StopMusic();
}

void MusicBackround::PlayMusic()
{
    // A fade-out left running would go on lowering the volume, and at its end stop the music that
    // starts here.
    fade.Stop();
    fade = StartTask(FadeIn());
}

void MusicBackround::StopMusic()
{
    fade.Stop();
    fade = StartTask(FadeOut());
}

Task MusicBackround::FadeIn()
{
    TheEngine().Audio().SetMusicVolume(0);
    TheEngine().Audio().PlayMusic(music);
    co_await Fade(0, maxVolume);
}

Task MusicBackround::FadeOut()
{
    co_await Fade(maxVolume, 0);
    TheEngine().Audio().StopMusic();
}

Task MusicBackround::Fade(float from, float to) const
{
    // The time shrinks with the range, so the volume changes at the same speed for every
    // maxVolume: a fadeTime of 2 and a maxVolume of 0.5 give a fade of 1.
    return Tween(maxVolume * static_cast<float>(fadeTime), Easing::linear,
                 [from, to](float progress) { TheEngine().Audio().SetMusicVolume(Lerp(from, to, progress)); });
}

void MusicBackround::OnPause()
{
    if (GameHelper::instance->isStartSessionMainMenu && GameData::Instance().isMusicOn)
        TheEngine().Audio().PauseMusic();
}

void MusicBackround::OnResume()
{
    if (GameHelper::instance->isStartSessionMainMenu)
        StartTask(Utilities::WaitFrameFunction(UnPauseMusic));
}

void MusicBackround::UnPauseMusic()
{
    if (GameData::Instance().isMusicOn)
        TheEngine().Audio().ResumeMusic();
}

} // namespace pennaro
