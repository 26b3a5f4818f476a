#pragma once

#include "localisation/row.h"
#include "platform/clock.h"

#include <string>

namespace pennaro {

/// The kinds of local notification. A pending one carries its kind's name as its data text.
enum class notificationId { retention, wheel, hearts, day0, retentionBoarding, forgotWheel };

/// Whether a notification is moved into the hours that the settings allow.
enum class TimeLimited { no, yes };

/// The game's one entry to the local-notification manager.
namespace NotificationController {

/// Once per process, while GameData::gameVersion is still that of the last run.
void StartManager();

void CreateNewGameNotification(DateTime time, std::string title, std::string body, notificationId id,
                               TimeLimited isTimeLimited);
/// The same with the rows' texts in the current language.
void CreateNewGameNotification(DateTime time, const Row& title, const Row& body, notificationId id,
                               TimeLimited isTimeLimited);
/// Every pending one of that kind.
void CancelNotifications(notificationId kind);
void CancelNotificationsFromBar();

// Any number of questions may wait for their hearts, but one notification is pending: for the last to be refilled.

/// After a wrong try, with the time at which all of the question's hearts are back.
void UpdateHeartNotification(int id, int topicId, DateTime timeToSend);
/// After a heart was won, which brings that time forward.
void DecreaseFromHeartNotification(int id, int topicId, DateTime timeToSend);
void RemoveFromHeartNotification(int id, int topicId);
void DeleteAllHeartsNotifications();
void DeleteCurrentNotification();
void CreateHeartNotification();

} // namespace NotificationController
} // namespace pennaro
