/*
 * Wraps SDL_mixer: opens the device, plays sounds from a cache on a fixed number of voices and
 * streams one piece of music.
 */
#include "engine/audio/mixer.h"

#include <SDL_mixer.h>

#include <map>

namespace pennaro {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBuffer = 1024;
/// Enough for a whole flight of coins to ring at once.
constexpr int kVoices = 24;
// SDL_mixer reads -1 as the first free channel when playing and as all channels when asked what is
// playing. With no channel free, the new sound is dropped.
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;

} // namespace

struct Mixer::Clips {
    using Sound = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::map<std::string, Sound> sounds;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Mixer> Mixer::Open()
{
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kSamplesPerBuffer) != 0)
        return nullptr;
    Mix_AllocateChannels(kVoices);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() : clips(std::make_unique<Clips>()) {}

Mixer::~Mixer()
{
    // Clips must be freed while the device is still open, and the members would go only after this
    // body.
    clips.reset();
    Mix_CloseAudio();
}

void Mixer::PlayOneShot(const std::string& file)
{
    // A failed load is kept as null, so that file stays silent and is not read again.
    if (!clips->sounds.contains(file))
        clips->sounds.try_emplace(file, Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (Mix_Chunk* sound = clips->sounds.at(file).get())
        Mix_PlayChannel(kAnyVoice, sound, 0);
}

void Mixer::PlayMusic(const std::string& file)
{
    // The old music is freed even when the new file cannot be loaded.
    clips->music.reset(Mix_LoadMUS(file.c_str()));
    if (!clips->music)
        return;
    Mix_PlayMusic(clips->music.get(), kForever);
    // A pause outlasts the music that it was meant for.
    Mix_ResumeMusic();
}

bool Mixer::IsSounding() const
{
    return Mix_Playing(kAnyVoice) > 0 || Mix_PlayingMusic();
}

} // namespace pennaro
