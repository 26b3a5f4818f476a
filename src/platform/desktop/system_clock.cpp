#include "platform/desktop/system_clock.h"

#include <ctime>

namespace pennaro {
namespace {

/// The offset from UTC in force in the minute that holds this moment: offsets change only between whole minutes.
struct MinuteOffset {
    std::time_t minute = -1;
    int seconds = 0;
};

} // namespace

DateTime SystemClock::Now() const
{
    // The frames ask many times a second, and converting to the time zone costs more than all else that they ask.
    thread_local MinuteOffset known;
    const std::time_t now = std::time(nullptr);
    if (now / 60 != known.minute) {
        std::tm local{};
        localtime_r(&now, &local);
        known = {now / 60, static_cast<int>(local.tm_gmtoff)};
    }
    return {now, known.seconds};
}

} // namespace pennaro
