#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/trigger.h"

namespace pennaro {

class PieceObject;

namespace FortuneWheel {

/// The pointer at the rim: each piece that leaves pushes it aside with a tick, and it springs back into the next.
class Stopper : public Component {
public:
    explicit Stopper(Binding& binding);

    Signal<const PieceObject&> pieceArrived;

private:
    void OnTriggerEnter(Collider& collider);
    void OnTriggerExit();

    Handle<Animator> anim = Sibling<Animator>();
};

} // namespace FortuneWheel
} // namespace pennaro
