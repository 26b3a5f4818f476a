/*
 * Gives the system's time together with the local offset from UTC.
 */
#pragma once

#include "platform/clock.h"

namespace pennaro {

class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

} // namespace pennaro
