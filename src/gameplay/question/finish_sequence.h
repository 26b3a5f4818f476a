#pragma once

#include "gameplay/question/prize_offer.h"
#include "gameplay/question/solve_rules.h"
#include "gameplay/question/unlock_strip.h"
#include "shell/widgets/progress_bar.h"

namespace pennaro {

/// What the player sees after a solve has been booked: the star, the prize bar, now and then a prize, and at last the
/// Next button. A tap cuts the show short.
class FinishSequence : public Component {
public:
    explicit FinishSequence(Binding& binding);

    /// The level that the stars are being gathered for may be null.
    void Play(const LevelProgress* lockedLevel);
    /// For a question that was solved at an earlier showing.
    void ShowSolved() const;

protected:
    void OnHidden() override;

private:
    Task Run();
    void FinishLevel1() const;
    Task FinishLevel3();
    Task PresentProgressFull();
    void SkipAnimationButton();
    void AllowTaps() const;
    void NextClickUI();

    Handle<Node> finishLevelTransform = Widget("starOrigin");
    Handle<Node> confetti = Widget("confetti");
    Handle<FadeInAndOut> present = Widget<FadeInAndOut>("present");
    Handle<ProgressBar> presentFill = Widget<ProgressBar>("presentFill");
    Handle<Node> presentShine = Widget("presentShine");
    Handle<PrizeOffer> prizeOffer = Widget<PrizeOffer>("prize");
    Handle<UnlockStrip> toUnlockObject = Widget<UnlockStrip>("toUnlock");
    Handle<Node> next = Widget("next");
    Handle<Node> back = Widget("solved");
    Handle<Node> rateUsNext = Widget("rateUsNext");
    Handle<Node> rateUsBack = Widget("rateUsBack");
    Handle<Node> imageToSkip = Widget("imageToSkip");
    PrizeProgress prize;
};

} // namespace pennaro
