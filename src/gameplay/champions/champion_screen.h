#pragma once

#include "engine/tasks/second_ticker.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

#include <cstdint>

namespace pennaro {

/// The champions quiz between runs: locked, ready for today's free run, or done and counting down to the next.
class ChampionScreen : public Component {
public:
    explicit ChampionScreen(Binding& binding);

protected:
    void OnShown() override;
    void OnFirstShown() override;
    void OnFrame(float seconds) override;

private:
    static void OfferPrize();
    void ShowLook();
    void ShowTexts() const;

    void TakeInternetTime();
    void ShowTimeLeft() const;
    void EndDay();

    static void EnterClick();
    static void BuyButton();
    void Video();
    static void OnRewardedAdFromVideo();

    Handle<Node> lockScreen = Widget("lockScreen");
    Handle<Text> starsToUnlockChampionText = Widget<Text>("starsNeeded");

    Handle<Node> enterScreen = Widget("enterScreen");
    Handle<Text> champions_quiz_unlock_description = Widget<Text>("description");

    Handle<Node> doneScreen = Widget("doneScreen");
    Handle<Text> champions_quiz_complete_info = Widget<Text>("offer");
    Handle<Text> champions_quiz_complete_or_watch_video = Widget<Text>("videoOffer");
    Handle<Text> buyAmontText = Widget<Text>("buy/price");
    Handle<Button> videoButton = Widget<Button>("video");
    Handle<Text> timer = Widget<Text>("timer");

    /// Now and the next UTC midnight, in Unix seconds by the internet clock.
    std::int64_t currentTime = 0;
    std::int64_t endDay = 0;
    SecondTicker oneSec;
    bool isTimerOn = false;
};

} // namespace pennaro
