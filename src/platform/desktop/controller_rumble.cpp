#include "platform/desktop/controller_rumble.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace pennaro {
namespace {

struct Rumble {
    Uint16 heavyMotor = 0;
    Uint16 lightMotor = 0;
    Uint32 milliseconds = 0;
};

Rumble RumbleOf(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::selection:
        return {0, 0x4000, 30};
    case HapticPreset::success:
        return {0x3000, 0xA000, 160};
    case HapticPreset::failure:
        return {0xC000, 0x4000, 260};
    case HapticPreset::lightImpact:
        return {0x2000, 0x5000, 50};
    case HapticPreset::mediumImpact:
        return {0x7000, 0x7000, 90};
    }
    return {};
}

/// Null for a device that is no game controller. It stays open until the subsystem ends.
SDL_GameController* Controller(int device)
{
    SDL_GameController* open = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    return open ? open : SDL_GameControllerOpen(device);
}

} // namespace

ControllerRumble::~ControllerRumble()
{
    if (controllers == Controllers::ready)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerRumble::SetEnabled(bool isEnabled)
{
    enabled = isEnabled;
    // Looking for controllers takes a moment, which is better spent now than on the first tap.
    Prepare();
}

void ControllerRumble::Play(HapticPreset preset)
{
    if (!Prepare())
        return;
    // Finds the controllers plugged in since the last look.
    SDL_GameControllerUpdate();
    const Rumble rumble = RumbleOf(preset);
    for (int device = 0; device < SDL_NumJoysticks(); ++device)
        if (SDL_GameController* controller = Controller(device))
            if (SDL_GameControllerRumble(controller, rumble.heavyMotor, rumble.lightMotor, rumble.milliseconds) == 0)
                quietAt = std::max(quietAt, SDL_GetTicks64() + rumble.milliseconds);
}

void ControllerRumble::Poll()
{
    if (quietAt == 0 || SDL_GetTicks64() < quietAt)
        return;
    // The update is what stops a rumble whose time is up.
    SDL_GameControllerUpdate();
    quietAt = 0;
}

float ControllerRumble::SecondsUntilQuiet() const
{
    if (quietAt == 0)
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(quietAt - std::min(quietAt, SDL_GetTicks64())) / 1000;
}

bool ControllerRumble::Prepare()
{
    if (enabled && controllers == Controllers::notLookedFor) {
        // SDL would otherwise wake the resting loop every three seconds to look for new controllers; Play looks itself.
        SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
        controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? Controllers::ready : Controllers::unavailable;
    }
    return enabled && controllers == Controllers::ready;
}

} // namespace pennaro
