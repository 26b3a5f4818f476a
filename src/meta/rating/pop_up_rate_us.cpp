/*
 * Runs the rating dialog from its first showing to the submitted rating. Two independent timers
 * start with it, one for the exits and one for the pointing finger. StarClick stores the amount
 * and enables the submit button, and SubmitClick uses that amount to choose between review and
 * feedback.
 */
#include "meta/rating/pop_up_rate_us.h"

#include "engine/tasks/waits.h"
#include "localisation/languagecontroller.h"
#include "meta/rating/rating_stars.h"
#include "meta/rating/review.h"
#include "shell/dialogs/pop_up_manager.h"

namespace pennaro {
namespace {

constexpr float kFingerDelay = 3;
constexpr Vec2 kFingerPlace{179, -241};
constexpr Vec2 kFingerPlaceRightToLeft{-483, -239};

} // namespace

PopUpRateUs::PopUpRateUs(Binding& binding) : PopUp(binding)
{
    Widget<RatingStars>("ratingStars")->chosen.Connect(*this, &PopUpRateUs::StarClick);
    OnClick("submit", &PopUpRateUs::SubmitClick);
    OnClick("noThanks", &PopUp::ClosePopUp);
}

void PopUpRateUs::OnFirstShown()
{
    Languagecontroller::LocalizeWithSuffix(*rate_us_description2, Languagecontroller::rate_us_description2);
    StartTask(OfferExits());
    StartTask(PointAtStars());
}

Task PopUpRateUs::OfferExits() const
{
    // The delay is read here, so it has to be set before the dialog is first shown.
    co_await Seconds(secToExitApear);
    exitButton->Show();
    notThanksButton->Show();
}

Task PopUpRateUs::PointAtStars() const
{
    co_await Seconds(kFingerDelay);
    fingerObject->SetPosition(RatingStars::RunRightToLeft() ? kFingerPlaceRightToLeft : kFingerPlace);
    fingerObject->Show();
}

void PopUpRateUs::StarClick(int amount)
{
    fingerObject->Hide();
    // A later tap overwrites the amount, so the last one counts.
    starAmount = amount;
    rate_us_button_yes->SetColor(kWhite);
    submitButton->SetInteractable(true);
}

void PopUpRateUs::SubmitClick()
{
    RecordRating(starAmount);
    if (DeservesReview(starAmount)) {
        // The dialog stays open until the review ends, because its own loader serves as the
        // spinner.
        StartReview(*loader, storeListingUrl, WhileAlive(*this, [this] { ClosePopUp(); }));
    } else {
        ClosePopUp();
        PopUpManager::Instance->OpenWriteToUsPopUp();
    }
}

} // namespace pennaro
