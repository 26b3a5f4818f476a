/*
 * Plays a collapse as one task: the row turns transparent at once, waits, then loses its height
 * while keeping its width.
 */
#include "meta/store/collapsible.h"

#include "engine/animation/tween.h"
#include "engine/tasks/waits.h"

namespace pennaro {
namespace {

constexpr float kPause = 0.3f;
constexpr float kDuration = 0.5f;

} // namespace

void Collapsible::Collapse(Action onCollapsed)
{
    StartTask(LayoutElementAciveFalse(std::move(onCollapsed)));
}

Task Collapsible::LayoutElementAciveFalse(Action onCollapsed)
{
    node.SetOpacity(0);
    co_await Seconds(kPause);
    const TweenStep shrink = [this](float progress) { node.SetSize({fullSize.x, (1 - progress) * fullSize.y}); };
    co_await Tween(kDuration, Easing::smoothstep, shrink);
    Restore();
    onCollapsed();
}

void Collapsible::Restore()
{
    // Stopped first, or a running shrink could overwrite the size that is restored below.
    StopAllTasks();
    node.SetOpacity(1);
    node.SetSize(fullSize);
}

} // namespace pennaro
