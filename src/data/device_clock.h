#pragma once

#include "platform/clock.h"
#include "platform/platform.h"

namespace pennaro::Utilities {

/// The device's local date and time, with its offset from UTC.
inline DateTime GetDateTimeNow()
{
    return ThePlatform().Time().Now();
}

} // namespace pennaro::Utilities
