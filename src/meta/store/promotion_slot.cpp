/*
 * Holds one game and lets a tap either open its page or pay its coins. Whether the game is
 * installed is read when the slot is filled, so colour, label and tap agree until the next fill.
 * EmptyIfInstalled frees the slot so that a new fill can offer the coins. Collecting marks the
 * saved record, empties the slot and tells the listeners, in that order.
 */
#include "meta/store/promotion_slot.h"

#include "data/game_data.h"
#include "data/pictures/picture_source.h"
#include "engine/core/strings.h"
#include "localisation/languagecontroller.h"
#include "meta/store/get_app_info.h"
#include "services/analytics/events_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"
#include "shell/web.h"

namespace pennaro {

PromotionSlot::PromotionSlot(Binding& binding) : StoreRow(binding)
{
    clicked.Connect(*this, &PromotionSlot::Click);
}

void PromotionSlot::Fill(const PromotedGame& game)
{
    using namespace Languagecontroller;
    currentGame = game;
    isInstalled = GetAppInfo::CheckInstalledApp(game.package);
    // A collapse left over from the previous game would go on to shrink the new one.
    row->Restore();
    ShowContentText(*gameName, game.names);
    LocalizeSingleString(*gameCoins, Entry(store_get_coins, std::to_string(game.coins)));
    ShowIcon(game);
    button->node.Get<Image>()->SetSprite(isInstalled ? greenButton : redButton);
    Localize(*buttonText, isInstalled ? store_collect : store_download);
}

void PromotionSlot::ShowIcon(const PromotedGame& game)
{
    const std::string file = Languagecontroller::ContentText(game.icons);
    // The name is set once a picture has arrived, so a finished icon is not loaded twice and an
    // unfinished one is tried again.
    if (file == iconName)
        return;

    // The icon of the slot's previous game may still be on its way.
    gameIcon->StopAllTasks();
    gameIcon->SetSprite(nullptr);
    // Forgotten along with the sprite, or a return to the old file would be taken as already
    // shown.
    iconName.clear();
    gameIconLoader->Show();
    // For "a.png" the second name is "Icons/a".
    const PictureSource source{file, "Icons/" + ReplaceAll(file, ".png", ""), game.iconHost, PictureEncoding::png};
    gameIcon->StartTask(LoadPicture(source, [this, file](SpriteRef icon, PictureOrigin) {
        gameIcon->SetSprite(std::move(icon));
        gameIconLoader->Hide();
        iconName = file;
    }));
}

void PromotionSlot::EmptyIfInstalled()
{
    if (currentGame && GetAppInfo::CheckInstalledApp(currentGame->package))
        currentGame.reset();
}

void PromotionSlot::Click()
{
    // The slot can be empty while its row is still collapsing in view, and a tap then must not
    // reach the missing game.
    if (IsEmpty())
        return;
    if (isInstalled)
        ClickCollect();
    else
        ClickDownload();
}

void PromotionSlot::ClickDownload() const
{
    EventsManager::LogEventOurGamesClickOnDownLoad(currentGame->names.ValueOr("en"));
    Utilities::OpenURL(currentGame->url);
}

void PromotionSlot::ClickCollect()
{
    SoundController::Play("reward");
    MainMenuController::instance->GrantCoins(currentGame->coins);
    for (OurGamesObject& record : GameData::Instance().ourGamesObject)
        if (record.bundle == currentGame->package)
            record.isTookCoins = true;
    EventsManager::LogEventOurGamesClickOnCollect(currentGame->names.ValueOr("en"));
    // Emptied only after the last use of the game, yet before the signal, because the listener
    // asks whether the slots are empty.
    currentGame.reset();
    collected.Emit();
}

} // namespace pennaro
