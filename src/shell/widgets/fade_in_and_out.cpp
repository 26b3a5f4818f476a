/*
 * Runs each fade as a task of the component, and stops the running tasks before a fade-out or an
 * instant show sets the opacity.
 */
#include "shell/widgets/fade_in_and_out.h"

namespace pennaro {

void FadeInAndOut::OnShown()
{
    node.SetOpacity(fadeIn ? 0 : 1);
    if (fadeIn)
        StartTask(Utilities::FadeIn(node, fadeInTime, fadeInTime));
}

void FadeInAndOut::FadeOut(AfterFade after)
{
    if (!fadeOut)
        return;
    StopAllTasks();
    node.SetOpacity(1);
    StartTask(Utilities::FadeOut(node, fadeOutTime, fadeOutTime, after));
}

void FadeInAndOut::ShowAtOnce()
{
    // Comes first because showing can start a fade-in through OnShown, which the next line then
    // ends.
    node.Show();
    StopAllTasks();
    node.SetOpacity(1);
}

} // namespace pennaro
