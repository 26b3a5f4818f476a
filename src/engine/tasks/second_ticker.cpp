#include "engine/tasks/second_ticker.h"

#include "engine/engine.h"

namespace pennaro {

bool SecondTicker::Tick(float frameSeconds)
{
    // Without it, frames that add up to a second but for rounding would make every second a frame too long.
    constexpr float kRounding = 1e-4f;
    gathered += frameSeconds;
    const bool isFull = gathered >= 1 - kRounding;
    if (isFull)
        gathered = 0;
    TheEngine().WakeWithin(1 - gathered);
    return isFull;
}

} // namespace pennaro
