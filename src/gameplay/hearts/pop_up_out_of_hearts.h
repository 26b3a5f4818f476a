#pragma once

#include "engine/tasks/second_ticker.h"
#include "engine/widgets/text.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// Sells all hearts for coins and gives one for a video, until the next comes back by itself.
class PopUpOutOfHearts : public PopUp {
public:
    explicit PopUpOutOfHearts(Binding& binding);

protected:
    void OnFirstShown() override;
    void OnFrame(float seconds) override;
    void OnClosing() override;

private:
    void RefillHearts();
    void Get1Heart(Handle<Button> button);
    /// The heart was earned even if the dialog has closed meanwhile.
    static void OnRewardedAdFromVideo(Handle<PopUp> dialog);

    Handle<Text> hearthTimer = Widget<Text>("timer");
    Handle<Text> refillCostText = Widget<Text>("refill/price");
    int refillCost = Value<int>("refillCost");
    /// Seconds to the next heart.
    std::int64_t time = 0;
    SecondTicker oneSec;
};

} // namespace pennaro
