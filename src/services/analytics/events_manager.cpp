/*
 * Builds the parameter list of each analytics event and hands it to the platform. The
 * event-specific functions supply their own values, and LogWithContext appends the language and
 * database that GameData holds at that moment. All paths end in LogEventWithParameters, the one
 * place that checks for Firebase and calls the service.
 */
#include "services/analytics/events_manager.h"

#include "data/content/fire_base.h"
#include "data/game_data.h"
#include "localisation/rows.h"
#include "platform/platform.h"

namespace pennaro::EventsManager {
namespace {

// Makes strings of its own from both views, so the list does not depend on how long the caller's
// text lives.
EventParameter Parameter(std::string_view name, std::string_view value)
{
    return {std::string(name), std::string(value)};
}

// Numbers travel as text: a count of 5 is sent as "5".
EventParameter Parameter(std::string_view name, int value)
{
    return Parameter(name, std::to_string(value));
}

EventParameter Language()
{
    // The number in GameData must be a valid GameLanguage, since it selects the entry of
    // language_code.
    const auto language = static_cast<GameLanguage>(GameData::Instance().currentLanguage);
    return Parameter(ParameterLanguage, Languagecontroller::language_code[language]);
}

// Takes the list by value, so that the context is appended to its own copy.
void LogWithContext(std::string_view eventName, std::vector<EventParameter> parameters)
{
    parameters.push_back(Language());
    parameters.push_back(Parameter(ParameterDB, NameOf(GameData::Instance().currentDataBase)));
    LogEventWithParameters(eventName, parameters);
}

} // namespace

void LogEventWithLanguageParameter(std::string_view eventName)
{
    LogWithContext(eventName, {});
}

void LogEventWithParameters(std::string_view eventName, const std::vector<EventParameter>& parameters)
{
    // An event that comes too early is dropped here, not queued. Its parameters have been built by
    // then, so GameData is read even for a dropped event.
    if (*FireBase::isFirebaseInit)
        ThePlatform().Events().LogEvent(eventName, parameters);
}

// Adds no context either: the event goes out without language and database.
void LogEventWithOutParameters(std::string_view eventName)
{
    LogEventWithParameters(eventName, {});
}

void LogEventRewardedFinish(std::string_view rewardedFrom)
{
    LogWithContext(EventAdmobRewardedFinish, {Parameter(ParameterFrom, rewardedFrom)});
}

void LogEventRewardedFail(std::string_view from)
{
    LogWithContext(EventAdmobRewardedFailed, {Parameter(ParameterFrom, from)});
}

void LogEventRateUs(int rate)
{
    LogWithContext(EventRateUs, {Parameter(ParameterCount, rate)});
}

void LogEventSpinWheel(int count)
{
    LogWithContext(EventSpinWheel, {Parameter(ParameterCount, count)});
}

void LogEventQuestionFinish(int count, std::string_view answer)
{
    LogWithContext(EventFinishQuestion, {Parameter(ParameterCount, count), Parameter(ParameterAnswer, answer)});
}

void LogEventQuestionFinishChampion(int count, std::string_view answer)
{
    LogWithContext(EventFinishQuestionChampion, {Parameter(ParameterCount, count), Parameter(ParameterAnswer, answer)});
}

void LogEventFailedIn5Tries(std::string_view answer)
{
    LogWithContext(EventFailedIn5Tries, {Parameter(ParameterAnswer, answer)});
}

// The function name goes under "answer", the key that holds the player's answer in other events.
void LogEventBug(std::string_view functionName, std::string_view version)
{
    LogWithContext(EventBug, {Parameter(ParameterAnswer, functionName), Parameter(ParameterVersion, version)});
}

void LogEventErrorWhileSaving(std::string_view error)
{
    LogWithContext(EventErrorWhileSaving, {Parameter(ParameterFrom, error)});
}

void LogEventMissingFlag(std::string_view flag)
{
    LogWithContext(EventMissingFlag, {Parameter(ParameterFrom, flag)});
}

// Takes no arguments: both versions come from GameData, so the event reports whatever gameVersion
// holds at the time of the call.
void LogEventUserStatus()
{
    const GameData& player = GameData::Instance();
    LogWithContext(EventUserStatus, {Parameter(ParameterfirstVersion, player.gameFirstVersion),
                                     Parameter(ParameterVersion, player.gameVersion)});
}

// The source comes first here, though the format is sent first. Both are string views, so swapped
// arguments would still compile.
void LogEventAdSource(std::string_view source, std::string_view format)
{
    LogWithContext(EventAdSource, {Parameter(ParameterFrom, format), Parameter(ParameterAdSource, source)});
}

void LogEventOurGamesClickOnDownLoad(std::string_view appName)
{
    LogWithContext(EventClickOnDownLoad, {Parameter(ParameterAppName, appName)});
}

void LogEventOurGamesClickOnCollect(std::string_view appName)
{
    LogWithContext(EventClickOnCollect, {Parameter(ParameterAppName, appName)});
}

void LogEventDailyReward(int day)
{
    LogWithContext(EventDailyReward, {Parameter(ParameterDay, day)});
}

void LogEventAdExpired(std::string_view adFormat)
{
    LogWithContext(EventAdExpired, {Parameter(ParameterFrom, adFormat)});
}

void LogEventAskFriend(std::string_view text)
{
    // Bypasses LogWithContext, which would add the database, and appends the language itself.
    LogEventWithParameters(EventAskFriend, {Parameter(ParameterFrom, text), Language()});
}

} // namespace pennaro::EventsManager
