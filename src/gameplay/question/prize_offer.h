#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "shell/widgets/fade_in_and_out.h"

namespace pennaro {

/// The coin prize of every few solves: a present opens, and the coins are taken plainly or multiplied by a video.
class PrizeOffer : public Component {
public:
    explicit PrizeOffer(Binding& binding);

    void DrawPrize();
    /// Opens the present, up to the moment at which the player can choose.
    Task Reveal();
    /// Goes straight to that moment.
    void SkipToChoice();

    Signal<> choiceOffered;
    Signal<> taken;

protected:
    void OnHidden() override;

private:
    void PresentAnimFinish() const;
    void ClaimUI() const;
    void ClaimButtonsUI();
    void ClaimClick();
    void OnRewardedAdFromClaim();
    void NoThanksClick();
    void GetCoinsClaim(int factor);
    void HideAll();

    Handle<FadeInAndOut> imageDark = Widget<FadeInAndOut>("imageDark");
    Handle<Node> presentAnim = Widget("presentAnim");
    Handle<Animator> coin = Widget<Animator>("coin");
    Handle<Text> coinAmount = Widget<Text>("coinAmount");
    Handle<Node> claim = Widget("claim");
    Handle<Node> claimButtons = Widget("claimButtons");
    Handle<Button> claimButton = Widget<Button>("claimButton");
    Handle<Text> ClaimText = Widget<Text>("claimText");
    Handle<Node> noThanksButton = Widget("noThanksButton");
    /// None once it has been taken.
    std::optional<int> coinsAnountPresent;
};

} // namespace pennaro
