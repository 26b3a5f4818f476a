#pragma once

namespace pennaro {

/// Gathers frame time for a countdown that moves in whole seconds, and has the loop awake when the next one is due.
class SecondTicker {
public:
    /// Whether a second is full. The surplus is dropped, not carried.
    bool Tick(float frameSeconds);

private:
    float gathered = 0;
};

} // namespace pennaro
