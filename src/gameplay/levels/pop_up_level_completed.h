#pragma once

#include "engine/markup/instantiate.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "shell/dialogs/pop_up.h"
#include "shell/widgets/fade_in_and_out.h"

namespace pennaro {

/// The gift for a completed level or champions run: some coins, or several times as many for a video.
class PopUpLevelCompleted : public PopUp {
public:
    explicit PopUpLevelCompleted(Binding& binding);

protected:
    void OnFirstShown() override;

private:
    Task RevealReward();
    void ClaimUI() const;
    void ClaimButtonUI();

    void ClaimClick();
    void OnRewardedAdFromClaim();
    void NoThanksClick() { GetCoinsClaim(coinsAnountPresent); }
    void GetCoinsClaim(int amount);

    int coinsAnountPresent = 0;
    int claimAmountMultipy = Value<int>("claimAmountMultipy");
    /// Thrown out of the gift as it bursts.
    Prefab paperPrefab = Value<Prefab>("paper");

    Handle<FadeInAndOut> levelStrip = Widget<FadeInAndOut>("levelStrip");
    Handle<Node> presentAnim = Widget("presentAnim");
    Handle<Node> claim = Widget("claim");
    Handle<Text> coinAmount = Widget<Text>("coinAmount");
    Handle<Node> claimButtons = Widget("claimButtons");
    Handle<Button> claimButton = Widget<Button>("collect");
    Handle<Text> claimAmountMultipyText = Widget<Text>("collect/label");
    Handle<Node> noThanksButton = Widget("noThanks");
    TaskHandle noThanksCoroutine;
};

} // namespace pennaro
