#pragma once

#include <array>
#include <cstddef>

namespace pennaro {

inline constexpr std::size_t kWheelPieces = 8;
/// By piece: the wheel's angle, in degrees, that brings it under the pointer.
inline constexpr std::array<float, kWheelPieces> sectorsAngles{-90, -135, -180, -225, -270, -315, -360, -45};
inline constexpr float maxLerpRotationTime = 5;

/// One turn of the wheel. Where it ends is settled before it starts.
struct WheelTurn {
    /// Five to seven times round, to any piece.
    static WheelTurn Draw(float startAngle);

    float AngleAt(float seconds) const;
    /// The final angle without its whole turns, from which the next turn starts.
    float RestingAngle() const;

    float startAngle = 0;
    float finalAngle = 0;
    /// 0 starts at full speed; 1 and 2 gather speed first.
    int randomChange = 0;
    std::size_t rewardIndex = 0;
};

} // namespace pennaro
