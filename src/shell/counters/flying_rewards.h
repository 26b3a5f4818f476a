#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// A coin or star on its way to its counter.
class FlyingReward : public Component {
public:
    using Component::Component;

    /// Flies, tells the counters of the amount it carries, and shrinks away.
    void Fly(Task flight, std::int64_t amount) { StartTask(Journey(std::move(flight), amount)); }

private:
    virtual void OnMoveComplete(std::int64_t amount) = 0;
    Task Journey(Task flight, std::int64_t amount);
};

class CoinAnim : public FlyingReward {
public:
    using FlyingReward::FlyingReward;

private:
    void OnMoveComplete(std::int64_t amount) override;
};

class StarAnim : public FlyingReward {
public:
    using FlyingReward::FlyingReward;

private:
    void OnMoveComplete(std::int64_t amount) override;
};

} // namespace pennaro
