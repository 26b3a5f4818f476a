/*
 * Builds a table from sound id to clip path when constructed, and plays from it through a static
 * call that uses the shared instance. The table is filled only there, so the pointer that GetClip
 * returns stays valid while the controller lives.
 */
#include "shell/sound/sound_controller.h"

#include "data/game_data.h"
#include "engine/audio/audio_output.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/scene/singleton.h"

#include <algorithm>

namespace pennaro {

SoundController::SoundController(Binding& binding) : Component(binding)
{
    const auto folder = Value<std::string>("folder");
    const auto ids = Value<std::string>("sounds");
    // With the folder "sfx", the id "tap" gets the clip "sfx/tap".
    for (const std::string_view id : Words(ids))
        sounds.push_back({std::string(id), (folder + '/').append(id)});
    BecomeProcessWide(*this, instance);
}

void SoundController::Play(std::string_view soundId)
{
    // A call made before there is a controller is dropped silently.
    if (!instance || !GameData::Instance().isSoundOn)
        return;
    if (const std::string* clip = instance->GetClip(soundId))
        TheEngine().Audio().PlayOneShot(*clip);
}

const std::string* SoundController::GetClip(std::string_view soundId) const
{
    const auto row = std::ranges::find(sounds, soundId, &SoundInfo::id);
    return row == sounds.end() ? nullptr : &row->audioClip;
}

} // namespace pennaro
