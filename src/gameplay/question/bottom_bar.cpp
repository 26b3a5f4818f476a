/*
 * Shows what the next hint costs, takes the payment and grants a free hint for a watched ad. Free
 * hints go before coins, in the display as in the payment.
 */
#include "gameplay/question/bottom_bar.h"

#include "data/deferred.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/wallet.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/events_manager.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {

BottomBar::BottomBar(Binding& binding) : Component(binding)
{
    OnClick("videoHint", &BottomBar::VideoHintClick);
}

void BottomBar::HintHandle() const
{
    const int freeHints = GameData::Instance().freeHintsAmount;
    hintFree->SetActive(freeHints > 0);
    hintCoin->SetActive(freeHints <= 0);
    hintCostFree->SetText(std::to_string(freeHints));
    hintCostCoin->SetText(std::to_string(FireStoreData::Instance().hintCost));
}

bool BottomBar::PayForHint()
{
    GameData& player = GameData::Instance();
    if (player.freeHintsAmount > 0)
        --player.freeHintsAmount;
    else if (!MainMenuController::instance->SpendCoinsOrOpenStore(FireStoreData::Instance().hintCost))
        return false;
    ++player.totalHintUsed;
    return true;
}

void BottomBar::VideoHintClick()
{
    AdsManager::ShowRewardedAd(OnRewardedAdFromVideo);
    Utilities::DisableButtonAfterClick(videoHint);
}

// Static, so the reward needs no living bar when the ad ends. The menu may be gone as well, hence
// the test; the hint is added either way.
void BottomBar::OnRewardedAdFromVideo()
{
    AddFreeHints(1);
    if (MainMenuController::instance)
        MainMenuController::instance->hintsChanged.Emit();
    EventsManager::LogEventRewardedFinish("get_hint");
}

} // namespace pennaro
