/*
 * Ties a store row to the offer named like its node and pays that offer once. A follow pays when
 * FollowPrize is called after the page was opened, and a share pays when the sheet reports
 * success. Both ways end in PayOnce, and the flag in the game data decides there whether coins are
 * due and in ShowOffer what the row displays.
 */
#include "meta/store/social_row.h"

#include "data/fire_store_data.h"
#include "engine/widgets/text.h"
#include "localisation/languagecontroller.h"
#include "meta/store/social_offers.h"
#include "platform/platform.h"
#include "platform/share_sheet.h"
#include "services/analytics/events_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"
#include "shell/web.h"

#include <algorithm>

namespace pennaro {
namespace {

const SocialOffer& OfferNamedBy(const Binding& binding)
{
    const auto offers = SocialOffers();
    const auto offer = std::ranges::find(offers, binding.node.Name(), &SocialOffer::key);
    // A node name without an offer must stop here, since the line below would read past the table.
    if (offer == offers.end())
        binding.FailOnValue("name");
    return *offer;
}

std::string LinkOf(const SocialOffer& offer)
{
    return FireStoreData::Instance().socialLinks.ValueOr(offer.key);
}

} // namespace

SocialRow::SocialRow(Binding& binding) : StoreRow(binding), offer(OfferNamedBy(binding))
{
    Widget<Text>("reward/amount")->SetText(std::to_string(offer.reward));
    clicked.Connect(*this, offer.deed == SocialOffer::Deed::follow ? &SocialRow::OpenPage : &SocialRow::OpenShareSheet);
}

void SocialRow::ShowOffer() const
{
    // The offer carries a pointer to its own flag, so the youtube row reads isYoutubePrizeCollect.
    const bool isPaid = GameData::Instance().*offer.isPaid;
    reward->SetActive(!isPaid);
    paidMark->SetActive(isPaid);
}

void SocialRow::OpenPage()
{
    SoundController::Play("click");
    // Opening the page pays nothing yet; it only allows FollowPrize to do so. The mark is not
    // cleared, so repeated calls rely on PayOnce to pay no more.
    wasPageOpened = true;
    Utilities::OpenURL(LinkOf(offer));
}

void SocialRow::FollowPrize()
{
    if (wasPageOpened)
        PayOnce();
}

void SocialRow::OpenShareSheet()
{
    GameHelper::instance->pauseFromAds = true;
    ShareContent content{.text = Languagecontroller::Entry(Languagecontroller::store_whatsapp),
                         .link = LinkOf(offer),
                         .picture = *GameHelper::instance->shareTexture->Pixels()};
    const auto payIfShared = [this](ShareResult result) {
        if (result == ShareResult::shared)
            PayOnce();
    };
    // The answer comes through a callback that uses this row, so it is bound to the row's life.
    ThePlatform().Sharing().Share(std::move(content), WhileAlive(*this, payIfShared));
}

void SocialRow::PayOnce() const
{
    // Tested and set in one step ahead of the coins, so a second call leaves without an event, a
    // payment or a sound.
    if (std::exchange(GameData::Instance().*offer.isPaid, true))
        return;
    EventsManager::LogEventWithLanguageParameter(offer.event);
    MainMenuController::instance->GrantCoins(offer.reward);
    SoundController::Play(offer.sound);
    // Drawn after the flag is set, so the reward gives way to the paid mark.
    ShowOffer();
}

} // namespace pennaro
