#include "engine/window/wake_loop.h"

#include <SDL_events.h>

namespace pennaro {

void WakeLoop()
{
    // An event of no known type ends the loop's wait and is then passed over.
    static const Uint32 kWakeEvent = SDL_RegisterEvents(1);
    SDL_Event event{};
    event.type = kWakeEvent;
    SDL_PushEvent(&event);
}

} // namespace pennaro
