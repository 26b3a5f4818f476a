#pragma once

#include "engine/core/signal.h"
#include "engine/tasks/task.h"

namespace pennaro {

class Button;

namespace Utilities {

/// Runs the action after so many seconds of game time.
Task WaitFunction(float secToWait, Action action);
/// Runs the action once the current frame has been drawn.
Task WaitFrameFunction(Action action);

/// Guards against a double tap: the button is inert for a second, whatever becomes of its screen meanwhile.
void DisableButtonAfterClick(Handle<Button> button);
/// Does nothing when the button is gone.
void ActiveButton(Handle<Button> button);

} // namespace Utilities
} // namespace pennaro
