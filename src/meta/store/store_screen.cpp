/*
 * Runs the free-coins overlay: it arranges the social rows on every showing, grants coins for a
 * finished video, and asks each social row to settle its prize after the game resumes. Rows and
 * offers are matched by node name, so an offer's key must equal the name of a child of freeCoins.
 */
#include "meta/store/store_screen.h"

#include "data/deferred.h"
#include "data/fire_store_data.h"
#include "meta/rewards/video_ladder.h"
#include "meta/store/social_offers.h"
#include "meta/store/social_row.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/events_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

constexpr int kVideoReward = 50;

} // namespace

StoreScreen::StoreScreen(Binding& binding) : Component(binding)
{
    Widget<Text>("watchVideo/amount")->SetText(std::to_string(kVideoReward));
    OnClick("watchVideo", &StoreScreen::WatchClick);
    OnClick("closeStore", MainMenuController::SoundClick);
    OnClick("closeStore", [] { MainMenuController::instance->CloseStore(); });
}

void StoreScreen::OnShown()
{
    SocialInit();
    ourGames->CheckNeedUpdateGames();
}

void StoreScreen::SocialInit() const
{
    // Social rows follow the video row: with that at index 2, the first key gets 3 and the next 4.
    // A key that matches no row still uses up its position.
    int position = watchVideo->node.SiblingIndex();
    for (const std::string& key : ArrangeSocialOrder(FireStoreData::Instance().socialLinks))
        SetSocial(key, ++position);
}

void StoreScreen::SetSocial(std::string_view key, int position) const
{
    for (Node* row : freeCoins->Children()) {
        if (row->Name() == key && row->Get<SocialRow>()) {
            row->Show();
            row->SetSiblingIndex(position);
        }
    }
}

void StoreScreen::WatchClick()
{
    // No coins are granted here; they come with the reward callback, which is tied to this
    // screen's lifetime.
    AdsManager::ShowRewardedAd(WhileAlive(*this, OnRewardedAdFromVideo));
    Utilities::DisableButtonAfterClick(watchVideo);
    Utilities::DisableButtonAfterClick(watchVideo->button);
}

void StoreScreen::OnRewardedAdFromVideo()
{
    EventsManager::LogEventRewardedFinish("video_Store");
    SoundController::Play("reward");
    MainMenuController::instance->GrantCoins(kVideoReward);
    CountLadderVideo();
}

void StoreScreen::OnResume()
{
    StartTask(Utilities::WaitFrameFunction([this] { WelcomeBack(); }));
}

void StoreScreen::WelcomeBack() const
{
    // This walks every offer, not just the arranged ones, so each needs its SocialRow under
    // freeCoins even when the row is not displayed.
    for (const SocialOffer& offer : SocialOffers())
        freeCoins->Find(offer.key)->Get<SocialRow>()->FollowPrize();
    ourGames->CheckNeedUpdateGames();
}

} // namespace pennaro
