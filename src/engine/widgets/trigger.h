#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// The circle that fits the width of its node.
class Collider : public Component {
public:
    using Component::Component;

    bool Overlaps(const Collider& other) const;
};

/// A collider that reports, at every fixed step, the others that have entered or left it.
class Trigger : public Collider {
public:
    using Collider::Collider;

    Signal<Collider&> entered;
    Signal<Collider&> left;

protected:
    void OnFixedStep() override;

private:
    std::vector<Handle<Collider>> inside;
};

} // namespace pennaro
