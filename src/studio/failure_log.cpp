/*
 * Logs or counts each failure under one lock: of failures at 0, 10, 50 and 70 seconds, the first
 * is logged, two are counted, and the last is logged with "2 more".
 */
#include "studio/failure_log.h"

#include "engine/core/log.h"

namespace pennaro {

void FailureLog::Write(const std::string& line)
{
    const auto now = std::chrono::steady_clock::now();
    const std::scoped_lock lock(guard);
    // The flag is needed because lastWritten starts at the clock's zero, which may lie less than
    // an interval back.
    if (hasWritten && now - lastWritten < kInterval) {
        ++leftOut;
        return;
    }
    if (leftOut == 0)
        Log::Error("{}", line);
    else
        Log::Error("{} ({} more failures since the last line)", line, leftOut);
    hasWritten = true;
    lastWritten = now;
    leftOut = 0;
}

} // namespace pennaro
