/*
 * Finds easing curves by value and by name, both through one table, and evaluates them.
 */
#include "engine/animation/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace pennaro {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: t = 0.5 gives 0.25 * (0.5 - 0.85) = -0.0875. The outBack curve is
// this one turned around, so it rises to 1.0875 there.
constexpr float InBack(float t)
{
    constexpr float kOvershoot = 1.7f;
    return t * t * (t + kOvershoot * (t - 1));
}

struct Curve {
    Easing easing;
    std::string_view name;
    float (*progress)(float t);
};

// Ease uses the row it finds without checking that there is one, so a new Easing value needs a row
// here. The same row makes its name readable from markup.
constexpr std::array kCurves{
    Curve{Easing::linear, "linear", [](float t) { return t; }},
    Curve{Easing::inQuad, "inQuad", [](float t) { return t * t; }},
    Curve{Easing::outQuad, "outQuad", [](float t) { return 1 - (1 - t) * (1 - t); }},
    Curve{Easing::inOutQuad, "inOutQuad", [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    Curve{Easing::outSine, "outSine", [](float t) { return std::sin(t * kPi / 2); }},
    Curve{Easing::inOutSine, "inOutSine", [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
    Curve{Easing::smoothstep, "smoothstep", [](float t) { return t * t * (3 - 2 * t); }},
    Curve{Easing::smootherstep, "smootherstep", [](float t) { return t * t * t * (t * (6 * t - 15) + 10); }},
    Curve{Easing::inBack, "inBack", InBack},
    Curve{Easing::outBack, "outBack", [](float t) { return 1 - InBack(1 - t); }},
};

} // namespace

float Ease(Easing easing, float share)
{
    return std::ranges::find(kCurves, easing, &Curve::easing)->progress(std::clamp(share, 0.0f, 1.0f));
}

bool ReadValue(std::string_view text, Easing& value)
{
    const auto* curve = std::ranges::find(kCurves, text, &Curve::name);
    // An unknown name leaves the value as it was.
    if (curve == kCurves.end())
        return false;
    value = curve->easing;
    return true;
}

} // namespace pennaro
