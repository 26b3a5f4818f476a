/*
 * Ends the flight of a coin or star: the journey waits for the flight task, hands the carried
 * amount to the subclass's hook, then shrinks and destroys the node. Each hook vibrates, plays its
 * sound and passes the amount to the shown counters of its kind.
 */
#include "shell/counters/flying_rewards.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/scene/life_cycle.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "shell/counters/counters.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

constexpr float kShrinkTime = 0.15f;
// Longer than the shrink: the node has been at scale 0 for 0.05 s when it is destroyed.
constexpr float kTimeAfterArrival = 0.2f;

} // namespace

Task FlyingReward::Journey(Task flight, std::int64_t amount)
{
    co_await flight;
    OnMoveComplete(amount);
    // Not awaited, so the shrink and the wait below run side by side.
    StartTask(ScaleTo(node, 0, kShrinkTime));
    co_await Seconds(kTimeAfterArrival);
    node.Destroy();
}

void CoinAnim::OnMoveComplete(std::int64_t amount)
{
    ThePlatform().Vibration().Play(HapticPreset::lightImpact);
    SoundController::Play("reward_anim");
    for (CoinController* counter : TheEngine().Life().FindShown<CoinController>())
        counter->UpdateTextCoinsAnim(amount);
}

void StarAnim::OnMoveComplete(std::int64_t amount)
{
    ThePlatform().Vibration().Play(HapticPreset::mediumImpact);
    SoundController::Play("star");
    for (StarController* counter : TheEngine().Life().FindShown<StarController>())
        counter->UpdateTextStarAnim(amount);
}

} // namespace pennaro
