#pragma once

#include "engine/tasks/second_ticker.h"
#include "engine/widgets/text.h"

#include <cstdint>

namespace pennaro {

/// A text that counts down to the next midnight, UTC.
class WatchVideoTimer : public Text {
public:
    using Text::Text;

protected:
    void OnShown() override { StartDay(); }
    void OnFrame(float seconds) override;
    /// No frames were counted while a video played.
    void OnResume() override { StartDay(); }

private:
    void StartDay();
    void ShowRemainingTime();

    std::int64_t currentTime = 0;
    std::int64_t endDay = 0;
    SecondTicker oneSec;
};

} // namespace pennaro
