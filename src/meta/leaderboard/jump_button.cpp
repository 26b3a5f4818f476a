/*
 * Sets the button's opacity, either at once or through a timed fade.
 */
#include "meta/leaderboard/jump_button.h"

#include "data/fades.h"
#include "engine/scene/node.h"

namespace pennaro {

void JumpButton::FadeAway()
{
    constexpr float kFadeTime = 1;
    constexpr float kTotalTime = 3;
    // Stops a fade that is still running, so that two never compete for the opacity.
    Appear();
    fade = StartTask(Utilities::FadeOut(node, kFadeTime, kTotalTime));
}

void JumpButton::HoldOpacity(float opacity)
{
    fade.Stop();
    node.SetOpacity(opacity);
}

} // namespace pennaro
