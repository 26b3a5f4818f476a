#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// Plays the short effects by id, while the player has sound switched on.
class SoundController : public Component {
public:
    explicit SoundController(Binding& binding);

    static inline Handle<SoundController> instance;

    /// An id that is not in the table plays nothing.
    static void Play(std::string_view soundId);

private:
    struct SoundInfo {
        std::string id;
        std::string audioClip;
    };

    const std::string* GetClip(std::string_view soundId) const;

    std::vector<SoundInfo> sounds;
};

} // namespace pennaro
