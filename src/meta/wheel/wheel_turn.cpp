/*
 * Draws a turn's outcome and computes the wheel's angle along the way.
 */
#include "meta/wheel/wheel_turn.h"

#include "engine/animation/easing.h"
#include "engine/core/geometry.h"
#include "engine/core/random.h"

#include <cmath>

namespace pennaro {
namespace {

constexpr float kFullTurn = 360;

} // namespace

WheelTurn WheelTurn::Draw(float startAngle)
{
    const int randomChange = Random::Between(0, 2);
    const auto fullTurns = static_cast<float>(Random::Between(5, 7));
    const std::size_t piece = Random::Index(kWheelPieces);
    // Piece 1 with five turns ends at -135 - 1800 = -1935 degrees.
    return {startAngle, sectorsAngles[piece] - kFullTurn * fullTurns, randomChange, piece};
}

float WheelTurn::AngleAt(float seconds) const
{
    const Easing easing = randomChange == 0 ? Easing::outQuad : Easing::smootherstep;
    return Lerp(startAngle, finalAngle, Ease(easing, seconds / maxLerpRotationTime));
}

float WheelTurn::RestingAngle() const
{
    // fmod keeps the sign, so -1935 gives -135, matching the table's negative angles.
    return std::fmod(finalAngle, kFullTurn);
}

} // namespace pennaro
