/*
 * Picks the games that fill the store's two slots and hides whatever is empty. InitGames merges
 * the setting into the saved records, and those records then decide who comes first. A slot that
 * has paid collapses its row and stays empty until CheckNeedUpdateGames fills it again. That call
 * does nothing until InitGames has read a setting that is switched on.
 */
#include "meta/store/cross_promotion.h"

#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "meta/store/get_app_info.h"

#include <algorithm>

namespace pennaro {
namespace {

/// Leaves the games' records at the end of the list, in display order. A game that is installed at first sight never
/// pays.
void Record(const std::vector<PromotedGame>& games, std::vector<OurGamesObject>& records)
{
    for (const PromotedGame& game : games) {
        auto record = std::ranges::find(records, game.package, &OurGamesObject::bundle);
        if (record == records.end())
            record = records.insert(record, {game.package, GetAppInfo::CheckInstalledApp(game.package)});
        // Each game's record moves to the front, so the games end up there in reverse, and the
        // final reversal puts them last and in order. With games A, B and records X, B the list
        // becomes A X B, then B A X, and finally X A B.
        std::rotate(records.begin(), record, std::next(record));
    }
    std::ranges::reverse(records);
}

} // namespace

CrossPromotion::CrossPromotion(Binding& binding) : Component(binding)
{
    for (const auto& slot : {ourGame1, ourGame2})
        slot->collected.Connect(*this, [this, slot] { Collapse(*slot); });
}

void CrossPromotion::InitGames()
{
    auto promoted = ReadPromotedGames(FireStoreData::Instance().ourGames);
    if (!promoted)
        return;
    games = std::move(*promoted);
    Record(games, GameData::Instance().ourGamesObject);
    isGamesInit = true;
    ShowGames();
}

void CrossPromotion::CheckNeedUpdateGames()
{
    if (!isGamesInit)
        return;
    // Emptying a slot lets the walk over the records offer the same game again, this time as
    // installed.
    ourGame1->EmptyIfInstalled();
    ourGame2->EmptyIfInstalled();
    if (ourGame1->IsEmpty() || ourGame2->IsEmpty())
        ShowGames();
}

void CrossPromotion::ShowGames()
{
    // Shown first, because a hidden slot cannot load its icon.
    for (Node* row : node.Children())
        row->Show();
    ourGamesTitle->Restore();
    FillEmptySlots();
    ActiveCheck();
    // The slots are refilled independently, so their places may not follow the games' order. With
    // orders 2 and 5, the slot holding 5 is moved.
    if (!ourGame1->IsEmpty() && !ourGame2->IsEmpty())
        (ourGame1->Order() < ourGame2->Order() ? ourGame2 : ourGame1)->node.BringToFront();
}

void CrossPromotion::FillEmptySlots()
{
    for (const OurGamesObject& record : GameData::Instance().ourGamesObject) {
        const PromotedGame* game = UnpaidGame(record);
        // Skipping a game that is already on show keeps the two slots from holding the same one.
        if (!game || ourGame1->Shows(*game) || ourGame2->Shows(*game))
            continue;
        if (ourGame1->IsEmpty())
            ourGame1->Fill(*game);
        else if (ourGame2->IsEmpty())
            ourGame2->Fill(*game);
    }
}

const PromotedGame* CrossPromotion::UnpaidGame(const OurGamesObject& record) const
{
    if (record.isTookCoins || record.bundle == ThePlatform().Machine().Info().applicationId)
        return nullptr;
    // A record can outlive its game's place in the setting, and then there is nothing to offer.
    // The pointer leads into `games`, so it is valid only until that list changes.
    const auto game = std::ranges::find(games, record.bundle, &PromotedGame::package);
    return game != games.end() && game->isActive ? &*game : nullptr;
}

void CrossPromotion::Collapse(const PromotionSlot& slot)
{
    const Action hideEmpty = [this] { ActiveCheck(); };
    slot.row->Collapse(hideEmpty);
    // The slot was emptied before it signalled, so this already counts it and the title leaves
    // with the last row.
    if (AreBothEmpty())
        ourGamesTitle->Collapse(hideEmpty);
}

void CrossPromotion::ActiveCheck() const
{
    ourGamesTitle->node.SetActive(!AreBothEmpty());
    for (const auto& slot : {ourGame1, ourGame2})
        slot->node.SetActive(!slot->IsEmpty());
}

} // namespace pennaro
