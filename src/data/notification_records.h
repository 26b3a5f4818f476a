#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace pennaro {

/// A question that is waiting for hearts.
struct HeartNotificationObject {
    int id = 0;
    int topicId = 0;
    /// When all its hearts are back, in Unix seconds.
    std::int64_t timeToSend = 0;
    /// The one pending hearts notification was scheduled for this record.
    bool isCurrentNotification = false;

    bool operator==(const HeartNotificationObject&) const = default;
};

/// A reminder to come back, and the bonus for doing so.
struct RetentionNotificationObject {
    std::string notificationName;
    int bonusCoins = 0;
    bool isRepeat = false;
    /// The bonus is due and waits for the gift dialog.
    bool isNeedToTake = false;
    bool isTookBonus = false;
    /// Unix seconds; never, until a reminder sets it.
    std::int64_t timeToTake = std::numeric_limits<std::int64_t>::max();

    bool operator==(const RetentionNotificationObject&) const = default;
};

inline std::vector<RetentionNotificationObject> DefaultRetentionRows()
{
    return {{"Day0", 50}, {"Day1", 100}, {"Day2", 100}, {"Day3", 150}, {"Day7", 100, true}, {"Day30", 200, true}};
}

} // namespace pennaro
