#include "engine/window/frame_pacing.h"

namespace pennaro {
namespace {

constexpr int kUsualRefreshRate = 60;

} // namespace

float ShortestFrame(const DisplayPace& pace)
{
    const float period = 1.0f / static_cast<float>(pace.refreshRate > 0 ? pace.refreshRate : kUsualRefreshRate);
    // A renderer that waits for the display sets the pace itself; a whole period's sleep would make it miss its turn.
    return pace.presentWaits ? period / 2 : period;
}

} // namespace pennaro
