#include "platform/desktop/overlays/video_overlay.h"

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

constexpr float kRayDegreesPerSecond = -20;
constexpr float kSwayDegrees = 7;
constexpr float kSwayRadiansPerSecond = 4;

} // namespace

VideoOverlay::VideoOverlay(Binding& binding) : Overlay(binding)
{
    ShowProgress();
}

void VideoOverlay::Play(float realSeconds)
{
    played = std::min(played + realSeconds, length);
    ShowProgress();
    if (played < length)
        return;
    watchedToTheEnd.Emit();
    Close();
}

void VideoOverlay::ShowProgress()
{
    rays->SetRotation(played * kRayDegreesPerSecond);
    mascot->SetRotation(std::sin(played * kSwayRadiansPerSecond) * kSwayDegrees);
    progress->SetFillAmount(played / length);
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(length - played))));
}

} // namespace pennaro
