#pragma once

#include "engine/widgets/text.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// Asks for one to five stars, and leads on to the app store's review or to the feedback dialog.
class PopUpRateUs : public PopUp {
public:
    explicit PopUpRateUs(Binding& binding);

    /// The seconds after which the dialog may be left without a rating.
    float secToExitApear = 0;

protected:
    void OnFirstShown() override;

private:
    Task OfferExits() const;
    Task PointAtStars() const;
    void StarClick(int amount);
    void SubmitClick();

    Handle<Node> fingerObject = Widget("finger");
    Handle<Node> exitButton = Widget("close");
    Handle<Node> notThanksButton = Widget("noThanks");
    Handle<Button> submitButton = Widget<Button>("submit");
    Handle<Node> loader = Widget("loader");
    Handle<Text> rate_us_description2 = Widget<Text>("gameName");
    Handle<Text> rate_us_button_yes = Widget<Text>("submit/label");
    /// Where a review that cannot start sends the player instead.
    std::string storeListingUrl = Value<std::string>("storeListingUrl");
    int starAmount = 0;
};

} // namespace pennaro
