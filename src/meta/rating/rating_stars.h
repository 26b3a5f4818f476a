#pragma once

#include "engine/animation/animator.h"

namespace pennaro {

/// Five star buttons that light up in a wave to invite a tap.
class RatingStars : public Component {
public:
    explicit RatingStars(Binding& binding);

    /// The stars follow the device's language, not the game's.
    static bool RunRightToLeft();

    /// With the number of stars, from 1 to 5, once they have been filled.
    Signal<int> chosen;

private:
    enum class Invitation { once, untilChosen };

    void Choose(int amount);

    Handle<Animator> starAnimator = Sibling<Animator>();
    Invitation invitation = Bound().Choice<Invitation>(
        "invitation", {{"once", Invitation::once}, {"untilChosen", Invitation::untilChosen}});
};

} // namespace pennaro
