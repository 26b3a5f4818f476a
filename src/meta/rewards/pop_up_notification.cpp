/*
 * Collects what two sources owe, the due bonuses in the game data and the coins and hints held by
 * the notification controller, and pays the sum through one dialog. Each source is cleared as it
 * is read, so a second dialog finds nothing and removes itself. The wallet is credited before the
 * gift is drawn, and closing adds no coins but only sends them flying.
 */
#include "meta/rewards/pop_up_notification.h"

#include "data/game_data.h"
#include "data/number_text.h"
#include "data/wallet.h"
#include "services/push/firebase_notification_controller.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {
namespace {

/// Marks the due bonuses as paid and answers their coins.
int TakeRetentionBonuses()
{
    int coins = 0;
    for (RetentionNotificationObject& bonus : GameData::Instance().retentionNotificationObjects) {
        // The flag is cleared in the step that tests it, so a bonus pays once each time it falls
        // due.
        if (!std::exchange(bonus.isNeedToTake, false))
            continue;
        coins = SaturatingSum(coins, bonus.bonusCoins);
        // A one-off bonus is marked as taken, while a repeating one is left unmarked.
        bonus.isTookBonus = !bonus.isRepeat;
    }
    return coins;
}

} // namespace

PopUpNotification::PopUpNotification(Binding& binding) : PopUp(binding)
{
    OnClick("collect", &PopUp::ClosePopUp);
}

void PopUpNotification::OnFirstShown()
{
    coinsToCollect = SaturatingSum(TakeRetentionBonuses(), std::exchange(*FirebaseNotificationController::coins, 0));
    hintsToCollent = std::exchange(*FirebaseNotificationController::hints, 0);
    if (coinsToCollect == 0 && hintsToCollent == 0) {
        // A dialog ahead of this one in the queue has paid its gift along with its own.
        ClosePopUp();
        node.Destroy();
        return;
    }
    // The fields keep their amounts after this, because ShowGift and OnClosing still read them.
    AddCoins(coinsToCollect);
    AddFreeHints(hintsToCollent);
    MainMenuController::instance->hintsChanged.Emit();
    ShowGift();
}

void PopUpNotification::ShowGift() const
{
    const std::string coins = Utilities::ConvertToShortFormatNum(coinsToCollect);
    const std::string hints = Utilities::ConvertToShortFormatNum(hintsToCollent);
    if (coinsToCollect == 0) {
        mainImage->SetSprite(hintsSprite);
        AmountText->SetText(hints);
    } else if (hintsToCollent == 0) {
        mainImage->SetSprite(coinSprite);
        AmountText->SetText(coins);
    } else {
        mainImage->SetSprite(coinHintsSprite);
        AmountText->SetText(coins + " + " + hints);
    }
}

void PopUpNotification::OnClosing()
{
    MainMenuController::instance->FlyCoins(coinsToCollect);
}

} // namespace pennaro
