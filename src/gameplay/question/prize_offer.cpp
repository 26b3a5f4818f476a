/*
 * Draws a coin amount, plays the reveal up to the choice and pays out once. Reveal and
 * SkipToChoice both end in ClaimButtonsUI, which announces the choice. A finished video, the
 * no-thanks button and the back button all lead to GetCoinsClaim, which pays, closes the offer and
 * emits taken. DrawPrize has to come first, because without a drawn amount nothing is paid.
 */
#include "gameplay/question/prize_offer.h"

#include "data/deferred.h"
#include "data/fire_store_data.h"
#include "data/wallet.h"
#include "engine/core/random.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/events_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

constexpr float kDarkens = 0.7f;
constexpr float kPresentOpens = 1.9f;
constexpr float kCoinRises = 0.6f;
constexpr float kFadesIn = 0.3f;
constexpr float kNoThanksDelay = 1.5f;
/// A tap that was meant to skip the show must not start a video on a button that is only just appearing.
constexpr float kClaimableOpacity = 0.9f;

} // namespace

PrizeOffer::PrizeOffer(Binding& binding) : Component(binding)
{
    OnClick("claimButton", &PrizeOffer::ClaimClick);
    OnClick("noThanksButton", &PrizeOffer::NoThanksClick);
}

void PrizeOffer::DrawPrize()
{
    const FireStoreData& settings = FireStoreData::Instance();
    coinsAnountPresent = Random::Between(settings.prizeAmount.ValueOr("min"), settings.prizeAmount.ValueOr("max"));
    coinAmount->SetText(std::to_string(*coinsAnountPresent));
    Languagecontroller::LocalizeWithSuffix(*ClaimText, Languagecontroller::level_completed_claim_button,
                                           " x" + std::to_string(settings.multiplePrize));
}

// The waits add up to 0.7 + 1.9 + 0.6 + 0.3 + 0.3 = 3.8 seconds before the choice; the no-thanks
// button follows 1.5 seconds later.
Task PrizeOffer::Reveal()
{
    imageDark->node.Show();
    co_await Seconds(kDarkens);
    presentAnim->Show();
    co_await Seconds(kPresentOpens);
    PresentAnimFinish();
    co_await Seconds(kCoinRises);
    ClaimUI();
    co_await Seconds(kFadesIn);
    claimButtons->Show();
    co_await Seconds(kFadesIn);
    ClaimButtonsUI();
}

// Does not stop a Reveal in progress. The caller has to end it first, or its remaining steps would
// run as well.
void PrizeOffer::SkipToChoice()
{
    PresentAnimFinish();
    coin->SkipToEnd();
    imageDark->node.Hide();
    claim->Show();
    claimButtons->Show();
    ClaimButtonsUI();
}

void PrizeOffer::PresentAnimFinish() const
{
    presentAnim->Hide();
    coin->node.Show();
}

void PrizeOffer::ClaimUI() const
{
    imageDark->FadeOut();
    claim->Show();
}

void PrizeOffer::ClaimButtonsUI()
{
    // From here on the back button means no thanks, even before that button is visible.
    MainMenuController::instance->backClickEvent.Connect(*this, &PrizeOffer::NoThanksClick);
    StartTask(Utilities::WaitFunction(kNoThanksDelay, [this] { noThanksButton->Show(); }));
    choiceOffered.Emit();
}

void PrizeOffer::ClaimClick()
{
    if (claimButtons->Opacity() < kClaimableOpacity)
        return;
    // Unhooked before the video, so that a back press meanwhile does not take the plain prize and
    // leave nothing to multiply.
    MainMenuController::instance->backClickEvent.Disconnect(*this);
    AdsManager::ShowRewardedAd(WhileAlive(*this, [this] { OnRewardedAdFromClaim(); }));
    Utilities::DisableButtonAfterClick(claimButton);
}

void PrizeOffer::OnRewardedAdFromClaim()
{
    EventsManager::LogEventRewardedFinish("gameplay");
    GetCoinsClaim(FireStoreData::Instance().multiplePrize);
}

void PrizeOffer::NoThanksClick()
{
    GetCoinsClaim(1);
}

void PrizeOffer::GetCoinsClaim(int factor)
{
    // Emptying the amount first makes the payout happen once, even if a back press and a tap both
    // arrive. A draw of 20 pays 20 plainly, or 60 at a factor of 3.
    const std::optional<int> prize = std::exchange(coinsAnountPresent, std::nullopt);
    if (!prize)
        return;
    MainMenuController::instance->GrantCoins(SaturatingProduct(*prize, factor), &coin->node);
    SoundController::Play("reward");
    HideAll();
    // Emitted last, when the tasks are stopped and the widgets hidden, so listeners find the offer
    // closed.
    taken.Emit();
}

void PrizeOffer::OnHidden()
{
    HideAll();
}

void PrizeOffer::HideAll()
{
    StopAllTasks();
    // The offer may be hidden when there is no menu any more.
    if (MainMenuController::instance)
        MainMenuController::instance->backClickEvent.Disconnect(*this);
    for (Node* widget : {&imageDark->node, &*presentAnim, &coin->node, &*claim, &*claimButtons, &*noThanksButton})
        widget->Hide();
}

} // namespace pennaro
