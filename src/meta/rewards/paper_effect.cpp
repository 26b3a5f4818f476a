/*
 * Throws paper scraps from one point, each with its own random direction, speed and spin, while a
 * separate task fades the whole node and switches it off, at which point OnHidden destroys it.
 * Places are computed from the elapsed time, so the frame rate does not alter the path.
 */
#include "meta/rewards/paper_effect.h"

#include "data/fades.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/widgets/image.h"

#include <array>
#include <cmath>

namespace pennaro {
namespace {

constexpr float kSeconds = 1.8f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kAirDrag = 3.5f;
constexpr float kSinkingSpeed = 380;
constexpr std::array kColors{Color{1, 0.79f, 0.2f, 1}, Color{0.89f, 0.24f, 0.29f, 1}, Color{0.2f, 0.75f, 0.4f, 1},
                             Color{0.3f, 0.65f, 1, 1}, Color{0.98f, 0.5f, 0.15f, 1}};

/// The air brakes the throw, until only a steady sinking is left.
Vec2 PlaceAfter(Vec2 velocity, float seconds)
{
    // Tends to 1 / 3.5, about 0.29, which limits how far a throw carries. After 1.8 seconds it is
    // 0.285, and the scrap has sunk 380 * (1.8 - 0.285), about 576 units.
    const float braked = (1 - std::exp(-kAirDrag * seconds)) / kAirDrag;
    return velocity * braked - Vec2{0, kSinkingSpeed * (seconds - braked)};
}

} // namespace

void PaperEffect::OnFirstShown()
{
    for (int made = 0; made < count; ++made) {
        Node& scrap = scrapPrefab.Instantiate(node);
        scrap.Get<Image>()->SetColor(kColors[Random::Index(kColors.size())]);
        StartTask(Throw(scrap));
    }
    StartTask(Utilities::FadeOut(node, kFadeSeconds, kSeconds, AfterFade::switchOff));
}

Task PaperEffect::Throw(Handle<Node> scrap) const
{
    const Vec2 direction = Transform::From({}, {1, 1}, Random::Between(-20.0f, 200.0f)).xAxis;
    const Vec2 velocity = direction * speed * Random::Between(0.3f, 1.0f);
    const float degreesPerSecond = Random::Between(-540.0f, 540.0f);
    // Captures by value, since the tween runs after Throw has returned. Easing is linear because
    // PlaceAfter expects real elapsed seconds.
    return Tween(kSeconds, Easing::linear, [=](float progress) {
        scrap->SetPosition(PlaceAfter(velocity, progress * kSeconds));
        scrap->SetRotation(degreesPerSecond * progress * kSeconds);
    });
}

} // namespace pennaro
