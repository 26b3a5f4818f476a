#include "data/fades.h"

#include "engine/scene/node.h"
#include "engine/tasks/waits.h"

namespace pennaro::Utilities {
namespace {

Task Fade(Handle<Node> group, float from, float to, float fadeTime, float totalTime)
{
    for (float timer = 0; group && timer <= totalTime;) {
        // Not the frame that began the fade: most of that may have been slept away before the tap came.
        timer += co_await NextFrame();
        const float remaining = totalTime - timer;
        if (group && remaining <= fadeTime)
            group->SetOpacity(remaining > 0 ? Lerp(to, from, remaining / fadeTime) : to);
    }
}

} // namespace

Task FadeIn(Handle<Node> group, float fadeTime, float totalTime)
{
    return Fade(group, 0, 1, fadeTime, totalTime);
}

Task FadeOut(Handle<Node> group, float fadeTime, float totalTime, AfterFade after)
{
    co_await Fade(group, 1, 0, fadeTime, totalTime);
    if (group && after == AfterFade::switchOff)
        group->Hide();
}

} // namespace pennaro::Utilities
