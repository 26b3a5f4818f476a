/*
 * Sends coins and stars flying from one node to another. Animation splits an amount into shares
 * and launches one coin for each, while StarAnimation lets a single star carry everything. Spawn
 * places the reward at the start, and Fly receives the movement together with the share that it
 * carries.
 */
#include "shell/counters/fly_to.h"

#include "data/game_consts.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/screen.h"
#include "shell/counters/flying_rewards.h"

namespace pennaro::Utilities {
namespace {

constexpr float kFlyingScale = 1.5f;
// In world units.
constexpr float kCoinScatter = 1.3f;
constexpr Vec2 kStarDetour{-1.5f, 0};

// The prefab must have a FlyingReward component, as the result of Get is dereferenced.
FlyingReward& Spawn(const Prefab& prefab, const Node& start, Node& parent)
{
    Node& reward = prefab.Instantiate(parent);
    reward.SetCanvasPosition(start.CanvasPosition());
    reward.SetScale(kFlyingScale);
    return *reward.Get<FlyingReward>();
}

void CoinAnim(FlyingReward& coin, const Node& start, const Node& target, std::int64_t carried)
{
    const float rx = Random::Between(-kCoinScatter, kCoinScatter);
    const float ry = Random::Between(-kCoinScatter, kCoinScatter);
    const Vec2 from = start.CanvasPosition();
    const Vec2 bend = from + Vec2{rx, ry} * TheEngine().Display().WorldUnit();
    // Random times spread the arrivals, so the coins do not land all at once.
    const float seconds = Random::Between(1.0f, 1.7f);
    coin.Fly(MoveAlong(coin.node, {from, bend, bend, target.CanvasPosition()}, seconds), carried);
}

void StarAnim(FlyingReward& star, const Node& target, std::int64_t carried)
{
    constexpr float kFlightTime = 1.4f;
    const Vec2 detour = kStarDetour * TheEngine().Display().WorldUnit();
    const std::vector path{star.node.CanvasPosition(), detour, target.CanvasPosition()};
    star.Fly(MoveAlong(star.node, path, kFlightTime, Easing::inOutQuad), carried);
}

} // namespace

// The shares add up to the amount. If kMost were 10, 47 would give ten shares of 4 and seven of 1,
// and 7 would give seven of 1; there are never more than 2 * kMost - 1.
std::vector<std::int64_t> CoinShares(std::int64_t amount)
{
    constexpr std::int64_t kMost = GameConsts::MAX_ANIM_AMOUNT;
    std::vector<std::int64_t> shares;
    if (amount >= kMost)
        shares.assign(kMost, amount / kMost);
    // A negative remainder cast to size_t would become a huge count; zero and below give no
    // shares.
    if (amount > 0)
        shares.insert(shares.end(), static_cast<std::size_t>(amount % kMost), 1);
    return shares;
}

void Animation(const Prefab& coin, const Node& start, Node& parent, const Node& target, std::int64_t amount)
{
    for (const std::int64_t carried : CoinShares(amount))
        CoinAnim(Spawn(coin, start, parent), start, target, carried);
}

void StarAnimation(const Prefab& star, const Node& start, Node& parent, const Node& target, std::int64_t amount)
{
    StarAnim(Spawn(star, start, parent), target, amount);
}

} // namespace pennaro::Utilities
