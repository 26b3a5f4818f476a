#pragma once

#include "platform/clock.h"

#include <ctime>

namespace pennaro {

class SystemClock : public Clock {
public:
    DateTime Now() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return {now, static_cast<int>(local.tm_gmtoff)};
    }
};

} // namespace pennaro
