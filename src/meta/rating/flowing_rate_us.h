#pragma once

#include "shell/widgets/fade_in_and_out.h"

namespace pennaro {

/// The rating strip above the level list and on the question screen. Its host decides when it shows.
class FlowingRateUs : public Component {
public:
    explicit FlowingRateUs(Binding& binding);

private:
    void StarClick(int starAmount);
    void CloseClick();
    void HideStrip();

    bool isGameplay = Value("isGameplay", false);
    /// Where a review that cannot start sends the player instead.
    std::string storeListingUrl = Value<std::string>("storeListingUrl");
    Handle<FadeInAndOut> fader = Sibling<FadeInAndOut>();
};

} // namespace pennaro
