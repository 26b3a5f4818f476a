#pragma once

#include "platform/clock.h"

#include <cmath>

namespace pennaro {

class FakeClock : public Clock {
public:
    /// At first 2025-06-15 12:00 UTC.
    DateTime now{1'749'988'800, 0};

    DateTime Now() const override { return now; }

    void Advance(double seconds)
    {
        double whole = 0;
        fraction = std::modf(fraction + seconds, &whole);
        now.unixSeconds += static_cast<std::int64_t>(whole);
    }

private:
    double fraction = 0;
};

} // namespace pennaro
