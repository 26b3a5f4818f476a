#pragma once

#include "engine/animation/easing.h"
#include "engine/scene/node.h"
#include "engine/tasks/waits.h"

#include <span>

namespace pennaro {

using TweenStep = std::function<void(float progress)>;

/// Calls the step at once and then every frame, the last time with a progress of exactly 1.
Task Tween(float seconds, Easing easing, TweenStep step);
/// The same over and over, each round starting from 0.
Task Loop(float seconds, Easing easing, TweenStep step);

Task ScaleTo(Handle<Node> node, float scale, float seconds, Easing easing = Easing::outSine);
/// Along the spline through points of the canvas.
Task MoveAlong(Handle<Node> node, std::vector<Vec2> points, float seconds, Easing easing = Easing::outSine);

/// On a uniform Catmull-Rom spline through two or more points, each section taking an equal share of the progress.
Vec2 SplinePoint(std::span<const Vec2> points, float progress);

} // namespace pennaro
