#pragma once

#include "data/progress.h"
#include "engine/tasks/second_ticker.h"
#include "engine/widgets/text.h"

namespace pennaro {

/// Counts down to a question's next heart, and grants the hearts that have come due.
class LifeTimerController : public Component {
public:
    using Component::Component;

    void StartLifeTimer() { TakeInternetTime(); }
    /// Reads the clocks afresh. Also runs at every new internet time, even while the screen is hidden.
    void TakeInternetTime();
    /// The seconds left, as last computed.
    std::int64_t GetTime() const { return lifeHoursInterval - currentTime; }
    void NoInternet();

    /// Null while another widget shows the hearts.
    QuestionRef questionProgress;
    Signal<> heartsChanged;

protected:
    void OnFirstShown() override;
    void OnFrame(float seconds) override;
    void OnHidden() override { isTimerOn = false; }

private:
    void ReadClock();
    void ShowTime() const;
    void StopAtFullHearts();

    Handle<Text> timer = Sibling<Text>();
    const float fontSize = timer->FontSize();
    /// Now and the target, on the clock that was chosen last.
    std::int64_t currentTime = 0;
    std::int64_t lifeHoursInterval = 0;
    SecondTicker oneSec;
    bool isTimerOn = false;
};

} // namespace pennaro
