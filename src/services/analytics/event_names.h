/*
 * Holds the event names and parameter keys as compile-time constants, used by the code that raises
 * events and by the functions that build their parameters. Only the text is sent, so a constant
 * may be spelt differently from it, as EventDailyReward is from "daily_rewards". Some keys carry
 * different things in different events, so a value has to be read together with its event name.
 */
#pragma once

#include <string_view>

/// Every name that the analytics service receives. Reports are built on them, so they never change.
namespace pennaro::EventsManager {

inline constexpr std::string_view EventClickFacebook = "click_facebook";
inline constexpr std::string_view EventClickInstagram = "click_instagram";
inline constexpr std::string_view EventClickTikTok = "click_tiktok";
inline constexpr std::string_view EventClickYoutube = "click_youtube";
inline constexpr std::string_view EventClickWhatsapp = "click_whatsapp";
// This and the next event say under "from" what the caller passed as the origin of the rewarded
// video.
inline constexpr std::string_view EventAdmobRewardedFailed = "admob_rewarded_failed";
inline constexpr std::string_view EventAdmobRewardedFinish = "admob_rewarded_finish";
inline constexpr std::string_view EventAPIClockFailInternetSuccess = "api_clock_fail_internet_success";
inline constexpr std::string_view EventAPIClockFailInternetFail = "api_clock_fail_internet_fail";
inline constexpr std::string_view EventFirebaseFailBeforeLogin = "failed_before_login_fire";
inline constexpr std::string_view EventFirebaseConnectionFailed = "connection_failed_fire";
inline constexpr std::string_view EventFirstInterstital = "first_interstitial";
// Logged at the first rewarded close, then held back by the firstRewarded flag in GameData.
inline constexpr std::string_view EventFirstRewarded = "first_rewarded";
// Logged when the interstitial counter reaches exactly five.
inline constexpr std::string_view EventUserShowFiveInterstitial = "user_show_five_interstitial";
inline constexpr std::string_view EventFirstSpin = "first_spin";
inline constexpr std::string_view EventRateUs = "rate_us";
inline constexpr std::string_view EventSpinWheel = "spin_wheel";
inline constexpr std::string_view EventFinishQuestion = "finish_question";
inline constexpr std::string_view EventFinishQuestionChampion = "finish_question_champion";
inline constexpr std::string_view EventFailedIn5Tries = "failed_in_5_tries";
// The threshold is part of the text, so each star milestone is an event of its own.
inline constexpr std::string_view EventGain5Stars = "gain_5_stars";
inline constexpr std::string_view EventGain10Stars = "gain_10_stars";
inline constexpr std::string_view EventGain20Stars = "gain_20_stars";
inline constexpr std::string_view EventGain50Stars = "gain_50_stars";
inline constexpr std::string_view EventGain100Stars = "gain_100_stars";
inline constexpr std::string_view EventGain250Stars = "gain_250_stars";
inline constexpr std::string_view EventGain500Stars = "gain_500_stars";
inline constexpr std::string_view EventGain1000Stars = "gain_1000_stars";
// Carries the function name under "answer" and the version under "version".
inline constexpr std::string_view EventBug = "event_bug";
inline constexpr std::string_view EventErrorWhileSaving = "error_while_saving";
inline constexpr std::string_view EventMissingFlag = "missing_flag";
inline constexpr std::string_view EventUserStatus = "user_status";
// Carries the ad format under "from" and the adapter's class name under "source".
inline constexpr std::string_view EventAdSource = "ad_source";
inline constexpr std::string_view EventClickOnDownLoad = "ourapp_click_on_download";
inline constexpr std::string_view EventClickOnCollect = "ourapp_click_on_collect";
// Logged when the consent update fails, and form_error when the form does; the ads are started
// after either.
inline constexpr std::string_view EventConsentError = "consent_error";
inline constexpr std::string_view EventFormError = "form_error";
// Logged when an app-open ad closes, not when it opens.
inline constexpr std::string_view EventAppOpenFinish = "app_open_finish";
inline constexpr std::string_view EventDailyReward = "daily_rewards";
inline constexpr std::string_view EventAdExpired = "ad_expired";
inline constexpr std::string_view EventAskFriend = "ask_friend";
inline constexpr std::string_view EventLeaderBoardOpen = "leader_board_open";
inline constexpr std::string_view EventErrorLoadFromNewFile = "error_load_from_new_file";
inline constexpr std::string_view EventErrorLoadFromExtraFile = "error_load_from_extra_file";
inline constexpr std::string_view EventErrorFilesNotFound = "error_files_not_found";

// Language and database are the context that events_manager.cpp appends after an event's own
// values.
inline constexpr std::string_view ParameterLanguage = "language";
inline constexpr std::string_view ParameterDB = "database";
inline constexpr std::string_view ParameterCount = "count";
// The most reused key: an ad format in ad_source and ad_expired, the flag in missing_flag, the
// error in error_while_saving and the text in ask_friend.
inline constexpr std::string_view ParameterFrom = "from";
inline constexpr std::string_view ParameterAnswer = "answer";
inline constexpr std::string_view ParameterVersion = "version";
inline constexpr std::string_view ParameterfirstVersion = "first_version";
inline constexpr std::string_view ParameterAdSource = "source";
inline constexpr std::string_view ParameterAppName = "app_name";
inline constexpr std::string_view ParameterDay = "day";

} // namespace pennaro::EventsManager
