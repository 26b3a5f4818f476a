/*
 * Pictures the store with its free coins, and with other games to promote, one of them installed
 * while the player is away.
 */
#include "data/game_data.h"
#include "engine/resources/sprite.h"
#include "support/promoted_games.h"
#include "support/tour.h"

namespace pennaro {
namespace {

TEST_F(Tour, StoreFreeCoins)
{
    player.Launch([](GameData& record, LevelsDataBase&) { record.isInstagramPrizeCollect = true; });
    player.Tap("topBar/coins");
    Look("store");
}

TEST_F(Tour, StoreOtherGames)
{
    player.content.Set("ourGames",
                       OurGamesSetting({PromotedGameSetting("belomi", 1), PromotedGameSetting("cavuno", 2)}));
    player.Launch();
    // Encodes a picture from the game's own art, so that the fake server answers with a real PNG.
    const std::string icon = EncodePng(*Sprite("art/dice", {}).Pixels());
    player.platform.http.Answer("belomi.png", {.status = 200, .body = icon});
    player.Tap("topBar/coins");
    player.Wait(0.5s);
    player.Tap("ourGame2");
    // The game appears as installed before the player goes away, so that the return is the moment
    // to notice it.
    player.platform.device.installedApps.insert("com.pennaro.belomi");
    player.StayAway(60s);
    player.Drag({0, -600}, {0, 600});
    Look("store_other_games");
}

} // namespace
} // namespace pennaro
