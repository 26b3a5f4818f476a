/*
 * Plays the opening of a gift, then offers its coins plain or multiplied for a video. RevealReward
 * paces the dialog: it shows the amount, then the claim button, and a separate task adds the
 * refusal. Both ways to take coins end in GetCoinsClaim, which pays at most once because it closes
 * the dialog and refuses one that is closing.
 */
#include "gameplay/levels/pop_up_level_completed.h"

#include "data/deferred.h"
#include "data/fire_store_data.h"
#include "data/wallet.h"
#include "engine/tasks/waits.h"
#include "localisation/languagecontroller.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/events_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

/// As the lid flies off in the dialog's clip.
constexpr float kGiftBursts = 2.7f;
constexpr float kPresentOpens = 3;
constexpr float kPanelSettles = 0.5f;
constexpr float kVideoOfferStandsAlone = 1;

} // namespace

PopUpLevelCompleted::PopUpLevelCompleted(Binding& binding) : PopUp(binding)
{
    OnClick("collect", &PopUpLevelCompleted::ClaimClick);
    OnClick("noThanks", &PopUpLevelCompleted::NoThanksClick);
}

void PopUpLevelCompleted::OnFirstShown()
{
    // Must be set before the reveal starts, since the label and both payouts read it.
    coinsAnountPresent = FireStoreData::Instance().levelCompleteReward;
    StartTask(RevealReward());
}

Task PopUpLevelCompleted::RevealReward()
{
    // Counted from the start, the paper flies at 2.7 seconds, the amount shows at 3 and the claim
    // button at 3.5. The refusal follows at 4.5.
    co_await Seconds(kGiftBursts);
    paperPrefab.Instantiate(*presentAnim);
    co_await Seconds(kPresentOpens - kGiftBursts);
    ClaimUI();
    co_await Seconds(kPanelSettles);
    ClaimButtonUI();
}

void PopUpLevelCompleted::ClaimUI() const
{
    coinAmount->SetText(std::to_string(coinsAnountPresent));
    claim->Show();
}

void PopUpLevelCompleted::ClaimButtonUI()
{
    claimButtons->Show();
    Languagecontroller::LocalizeWithSuffix(*claimAmountMultipyText, Languagecontroller::level_completed_claim_button,
                                           " x" + std::to_string(claimAmountMultipy));
    noThanksCoroutine = StartTask(Utilities::WaitFunction(kVideoOfferStandsAlone, [this] { noThanksButton->Show(); }));
}

void PopUpLevelCompleted::ClaimClick()
{
    // The first callback pays the multiplied reward and the second closes the dialog without
    // paying. Both are tied to the dialog's life, as the video may end after it is gone.
    AdsManager::ShowRewardedAd(WhileAlive(*this, [this] { OnRewardedAdFromClaim(); }),
                               WhileAlive(*this, [this] { ClosePopUp(); }));
    Utilities::DisableButtonAfterClick(claimButton);
}

void PopUpLevelCompleted::OnRewardedAdFromClaim()
{
    EventsManager::LogEventRewardedFinish("level_completed");
    // A reward of 50 with a multiplier of 3 pays 150.
    GetCoinsClaim(SaturatingProduct(coinsAnountPresent, claimAmountMultipy));
}

void PopUpLevelCompleted::GetCoinsClaim(int amount)
{
    // The plain reward may have been taken while the video was on its way.
    if (IsClosing())
        return;
    // Paid before the dialog starts to close, because the check above would turn the payment away
    // afterwards.
    MainMenuController::instance->GrantCoins(amount);
    SoundController::Play("reward");
    for (const Handle<Node>& part : {presentAnim, claim, claimButtons, noThanksButton})
        part->Hide();
    // The refusal may still be waiting for its second to pass, and would then appear after the
    // parts were hidden.
    noThanksCoroutine.Stop();
    levelStrip->FadeOut();
    ClosePopUp();
}

} // namespace pennaro
