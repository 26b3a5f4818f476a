#pragma once

#include <string_view>

namespace pennaro {

enum class Easing { linear, inQuad, outQuad, inOutQuad, outSine, inOutSine, smoothstep, smootherstep, inBack, outBack };

/// The progress at a share of the time, which is first clamped to 0..1. The "back" curves overshoot.
float Ease(Easing easing, float share);

bool ReadValue(std::string_view text, Easing& value);

} // namespace pennaro
