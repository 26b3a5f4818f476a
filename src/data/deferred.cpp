/*
 * Puts off an action by waiting in a coroutine, and uses that to switch a tapped button back on.
 */
#include "data/deferred.h"

#include "engine/scene/process_host.h"
#include "engine/widgets/button.h"

namespace pennaro::Utilities {

// The action is taken by value, so the coroutine still owns it after the wait.
Task WaitFunction(float secToWait, Action action)
{
    co_await Seconds(secToWait);
    action();
}

Task WaitFrameFunction(Action action)
{
    co_await EndOfFrame();
    action();
}

void DisableButtonAfterClick(Handle<Button> button)
{
    constexpr float kInertSeconds = 1;
    button->SetInteractable(false);
    ProcessHost().StartTask(WaitFunction(kInertSeconds, [button] { ActiveButton(button); }));
}

void ActiveButton(Handle<Button> button)
{
    if (button)
        button->SetInteractable(true);
}

} // namespace pennaro::Utilities
