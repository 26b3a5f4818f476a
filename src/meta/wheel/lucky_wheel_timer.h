#pragma once

#include "engine/tasks/second_ticker.h"
#include "engine/widgets/text.h"

#include <cstdint>

namespace pennaro {

/// Counts down to the next free spin, and grants it. With its text switched off it counts without causing a redraw.
class LuckyWheelTimer : public Component {
public:
    using Component::Component;

    /// Reads the clocks and the record again.
    void TakeInternetTime();

    /// Also when a refresh finds the spin waiting already, for another countdown may have been the one to grant it.
    Signal<> getSpin;

protected:
    void OnShown() override;
    void OnFirstShown() override;
    void OnFrame(float seconds) override;

private:
    void ShowTimeOrOfferSpin();
    void OfferSpin();

    Handle<Text> timer = Widget<Text>("time");
    std::int64_t remainingSeconds = 0;
    SecondTicker oneSec;
    bool isTimerOn = false;
};

} // namespace pennaro
