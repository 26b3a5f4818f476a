/*
 * Numbers the star buttons by their order among the children and fills them up to the tapped one
 * before telling listeners.
 */
#include "meta/rating/rating_stars.h"

#include "engine/widgets/button.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace pennaro {

RatingStars::RatingStars(Binding& binding) : Component(binding)
{
    for (int amount = 1; Node * star : node.Children()) {
        star->Get<Button>()->clicked.Connect(*this, [this, amount] { Choose(amount); });
        // Only the place is mirrored, not the number: star 1 at x = -80 moves to 80 and still
        // reports 1.
        if (RunRightToLeft())
            star->SetX(-star->Position().x);
        ++amount;
    }
    // Each end of the invitation triggers it again.
    if (invitation == Invitation::untilChosen)
        starAnimator->Ended("invite").Connect(*this, [this] { starAnimator->SetTrigger("invite"); });
}

bool RatingStars::RunRightToLeft()
{
    const std::string& language = ThePlatform().Machine().Info().systemLanguage;
    return language == "ar" || language == "he";
}

void RatingStars::Choose(int amount)
{
    starAnimator->SetTrigger("chosen");
    // For an amount of 3, indexes 0 to 2 become opaque and the rest transparent.
    for (int index = 0; const Node* star : node.Children()) {
        Node& filled = star->Child(0);
        filled.SetOpacity(index++ < amount ? 1 : 0);
        filled.SetScale(1);
    }
    chosen.Emit(amount);
}

} // namespace pennaro
