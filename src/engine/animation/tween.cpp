/*
 * Drives a callback over time from coroutines that wait for the next frame between steps. ScaleTo
 * and MoveAlong are tweens whose step checks the node's handle each time, since the node may go
 * while the task waits. The coroutines take their parameters by value, because they run on after
 * the caller has returned.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

/// Beyond either end lies the mirror image of that end's neighbour.
Vec2 ControlPoint(std::span<const Vec2> points, std::ptrdiff_t index)
{
    if (index < 0)
        return points.front() * 2 - points[1];
    if (index >= std::ssize(points))
        return points.back() * 2 - points[points.size() - 2];
    return points[static_cast<std::size_t>(index)];
}

} // namespace

Task Tween(float seconds, Easing easing, TweenStep step)
{
    float elapsed = 0;
    // With 0.1 seconds and frames of 0.04, the shares are 0, 0.4 and 0.8, and then comes the final
    // 1. A duration of 0 goes straight to that last step and never divides.
    while (elapsed < seconds) {
        step(Ease(easing, elapsed / seconds));
        elapsed += co_await NextFrame();
    }
    step(1);
}

Task Loop(float seconds, Easing easing, TweenStep step)
{
    float elapsed = 0;
    while (true) {
        step(Ease(easing, elapsed / seconds));
        const float frame = co_await NextFrame();
        // Carrying the remainder over keeps the rhythm: in a round of 1 second, 0.99 + 0.02 goes
        // on at 0.01. The duration must be above 0.
        elapsed = std::fmod(elapsed + frame, seconds);
    }
}

Task ScaleTo(Handle<Node> node, float scale, float seconds, Easing easing)
{
    // The starting scale is read during the call, so the node must exist at that moment.
    return Tween(seconds, easing, [node, from = node->Scale(), to = Vec2{scale, scale}](float progress) {
        if (node)
            node->SetScale(Lerp(from, to, progress));
    });
}

Task MoveAlong(Handle<Node> node, std::vector<Vec2> points, float seconds, Easing easing)
{
    return Tween(seconds, easing, [node = std::move(node), points = std::move(points)](float progress) {
        if (node)
            node->SetCanvasPosition(SplinePoint(points, progress));
    });
}

Vec2 SplinePoint(std::span<const Vec2> points, float progress)
{
    const std::ptrdiff_t sections = std::ssize(points) - 1;
    const float along = progress * static_cast<float>(sections);
    // Four points make 3 sections, so progress 0.5 gives 1.5: section 1 at t = 0.5. At progress 1
    // the clamp keeps the last section, with t = 1, which lands on the last point.
    const auto section = std::clamp(static_cast<std::ptrdiff_t>(along), std::ptrdiff_t{0}, sections - 1);
    const float t = along - static_cast<float>(section);
    const Vec2 before = ControlPoint(points, section - 1);
    const Vec2 from = ControlPoint(points, section);
    const Vec2 to = ControlPoint(points, section + 1);
    const Vec2 after = ControlPoint(points, section + 2);
    const Vec2 linear = to - before;
    const Vec2 square = before * 2 - from * 5 + to * 4 - after;
    const Vec2 cubic = (from - to) * 3 + after - before;
    return from + (linear + (square + cubic * t) * t) * (t / 2);
}

} // namespace pennaro
