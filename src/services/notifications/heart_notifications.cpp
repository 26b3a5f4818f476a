/*
 * Tracks in GameData when each question's hearts are refilled, and keeps the pending hearts
 * notification on the latest of those times. The record it was scheduled for is marked with
 * isCurrentNotification. When that record changes or goes, the notification is cancelled and
 * CreateHeartNotification picks the latest record left.
 */
#include "services/notifications/notification_controller.h"

#include "data/device_clock.h"
#include "data/game_data.h"
#include "localisation/rows.h"

#include <algorithm>

namespace pennaro::NotificationController {
namespace {

std::vector<HeartNotificationObject>& Records()
{
    return GameData::Instance().heartNotificationObjects;
}

// A question is known by both ids together; without a match this is the end iterator.
auto FindRecord(int id, int topicId)
{
    return std::ranges::find_if(
        Records(), [=](const HeartNotificationObject& record) { return record.id == id && record.topicId == topicId; });
}

auto FindScheduledRecord()
{
    return std::ranges::find_if(Records(), &HeartNotificationObject::isCurrentNotification);
}

/// Adds a record for a question that has none.
HeartNotificationObject& SetRefillTime(int id, int topicId, DateTime time)
{
    auto record = FindRecord(id, topicId);
    if (record == Records().end())
        record = Records().insert(record, {.id = id, .topicId = topicId});
    record->timeToSend = time.unixSeconds;
    return *record;
}

void ScheduleFor(HeartNotificationObject& record)
{
    // The record keeps only UTC seconds, so the device's present offset is added for the limit on
    // hours. A delivery moved by that limit does not change timeToSend.
    const DateTime localTime{record.timeToSend, Utilities::GetDateTimeNow().utcOffsetSeconds};
    CreateNewGameNotification(localTime, Languagecontroller::notification_hearts_refill_title,
                              Languagecontroller::notification_hearts_refill_description, notificationId::hearts,
                              TimeLimited::yes);
    record.isCurrentNotification = true;
}

} // namespace

void UpdateHeartNotification(int id, int topicId, DateTime timeToSend)
{
    const auto scheduled = FindScheduledRecord();
    if (scheduled == Records().end()) {
        // With no marked record the list starts afresh, and leftover records are dropped.
        Records().clear();
    } else if (scheduled->timeToSend >= timeToSend.unixSeconds) {
        SetRefillTime(id, topicId, timeToSend);
        return;
    } else {
        DeleteCurrentNotification();
        // Unmarked before SetRefillTime, whose insertion could invalidate this iterator.
        scheduled->isCurrentNotification = false;
    }
    ScheduleFor(SetRefillTime(id, topicId, timeToSend));
}

void DecreaseFromHeartNotification(int id, int topicId, DateTime timeToSend)
{
    HeartNotificationObject& record = SetRefillTime(id, topicId, timeToSend);
    if (!record.isCurrentNotification)
        return;
    // Unmarked first, because another record may now be the latest: if this one drops from 1200 to
    // 800 and another stands at 1000, the other is scheduled and marked.
    record.isCurrentNotification = false;
    DeleteCurrentNotification();
    CreateHeartNotification();
}

void RemoveFromHeartNotification(int id, int topicId)
{
    const auto record = FindRecord(id, topicId);
    if (record == Records().end())
        return;
    // Read before the erase, which invalidates the iterator.
    const bool wasScheduled = record->isCurrentNotification;
    Records().erase(record);
    if (wasScheduled) {
        DeleteCurrentNotification();
        CreateHeartNotification();
    }
}

void DeleteAllHeartsNotifications()
{
    Records().clear();
    DeleteCurrentNotification();
}

void DeleteCurrentNotification()
{
    CancelNotifications(notificationId::hearts);
}

// Neither cancels nor unmarks anything, so callers do both first. With no records nothing is
// scheduled.
void CreateHeartNotification()
{
    if (!Records().empty())
        ScheduleFor(*std::ranges::max_element(Records(), {}, &HeartNotificationObject::timeToSend));
}

} // namespace pennaro::NotificationController
