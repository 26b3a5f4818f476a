/*
 * Handles taps on the rating strip. A high rating is recorded and starts the store review, and a
 * lower one opens the rating dialog and dismisses the strip.
 */
#include "meta/rating/flowing_rate_us.h"

#include "gameplay/levels/levels_scroll_rect.h"
#include "meta/rating/rating_stars.h"
#include "meta/rating/review.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {

FlowingRateUs::FlowingRateUs(Binding& binding) : Component(binding)
{
    Widget<RatingStars>("ratingStars")->chosen.Connect(*this, &FlowingRateUs::StarClick);
    OnClick("dismiss", &FlowingRateUs::CloseClick);
}

void FlowingRateUs::StarClick(int starAmount)
{
    if (DeservesReview(starAmount)) {
        RecordRating(starAmount);
        // The review can outlast this strip, so WhileAlive keeps the callback from touching one
        // that is gone.
        StartReview(*GameHelper::instance->loadingHelper, storeListingUrl, WhileAlive(*this, [this] { HideStrip(); }));
    } else {
        PopUpManager::Instance->OpenRateUs(0);
        CloseClick();
    }
}

void FlowingRateUs::CloseClick()
{
    // The strip in gameplay fades out, while the one in the menu is hidden at once and the level
    // list's padding is adjusted.
    if (isGameplay) {
        MainMenuController::instance->canOpenRateUsGamePlay = false;
        fader->FadeOut();
    } else {
        MainMenuController::instance->canOpenRateUsMenu = false;
        HideStrip();
    }
}

void FlowingRateUs::HideStrip()
{
    if (LevelsScrollRect::Instance)
        LevelsScrollRect::Instance->ScrollRectPaddingFix();
    node.Hide();
}

} // namespace pennaro
