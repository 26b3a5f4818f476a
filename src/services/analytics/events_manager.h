#pragma once

#include "platform/analytics.h"
#include "services/analytics/event_names.h"

/// The only way to send an analytics event. One that is raised before the cloud services are up is lost.
namespace pennaro::EventsManager {

/// With the language and the database as its parameters.
void LogEventWithLanguageParameter(std::string_view eventName);
void LogEventWithParameters(std::string_view eventName, const std::vector<EventParameter>& parameters);
void LogEventWithOutParameters(std::string_view eventName);

// These send their own values, then the language and the database.
void LogEventRewardedFinish(std::string_view rewardedFrom);
void LogEventRewardedFail(std::string_view from);
void LogEventRateUs(int rate);
void LogEventSpinWheel(int count);
void LogEventQuestionFinish(int count, std::string_view answer);
void LogEventQuestionFinishChampion(int count, std::string_view answer);
void LogEventFailedIn5Tries(std::string_view answer);
void LogEventBug(std::string_view functionName, std::string_view version);
void LogEventErrorWhileSaving(std::string_view error);
void LogEventMissingFlag(std::string_view flag);
void LogEventUserStatus();
void LogEventAdSource(std::string_view source, std::string_view format);
void LogEventOurGamesClickOnDownLoad(std::string_view appName);
void LogEventOurGamesClickOnCollect(std::string_view appName);
void LogEventDailyReward(int day);
void LogEventAdExpired(std::string_view adFormat);

/// Sends the language but not the database.
void LogEventAskFriend(std::string_view text);

} // namespace pennaro::EventsManager
