#pragma once

#include "engine/scene/component.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {

/// Makes its button open the ladder's dialog.
class WatchVideoButton : public Component {
public:
    explicit WatchVideoButton(Binding& binding) : Component(binding)
    {
        OnClick("", [] {
            SoundController::Play("click");
            PopUpManager::Instance->OpenWatchVideo();
        });
    }
};

} // namespace pennaro
