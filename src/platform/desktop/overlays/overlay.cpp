#include "platform/desktop/overlays/overlay.h"

#include "engine/engine.h"
#include "engine/input/input_router.h"

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

constexpr float kPopSeconds = 0.16f;
constexpr float kClosedScale = 0.8f;

} // namespace

Overlay::Overlay(Binding& binding) : Component(binding)
{
    OnClick("close", &Overlay::Close);
    TheEngine().Input().backPressed.Connect(*this, &Overlay::Close);
    ShowOpenness();
}

void Overlay::Advance(float realSeconds)
{
    if (!isClosing && openness == 1)
        return Play(realSeconds);
    openness = std::clamp(openness + (isClosing ? -realSeconds : realSeconds) / kPopSeconds, 0.0f, 1.0f);
    ShowOpenness();
}

void Overlay::ShowOpenness()
{
    const float eased = openness * (2 - openness);
    node.SetOpacity(eased);
    panel->SetScale(std::lerp(kClosedScale, 1.0f, eased));
}

} // namespace pennaro
