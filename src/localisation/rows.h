#pragma once

#include "localisation/row.h"

/// Every fixed text of the game. Each group below is one file of rows/.
namespace pennaro::Languagecontroller {

// Starting the game
extern const Row language_code;
extern const Row loading_splash_screen;
extern const Row accept_policy;
extern const Row accept_policy_terms;
extern const Row accept_policy_policy;
extern const Row accept_policy_and;
extern const Row accept_policy_button;
extern const Row choose_country_button;
extern const Row choose_language_title;

// Settings
extern const Row settings_title;
extern const Row settings_reset_game;
extern const Row settings_reset_game_description;
extern const Row settings_reset_game_reset_button;
extern const Row settings_reset_game_no_button;
extern const Row settings_privacy_policy;
extern const Row settings_terms_of_use;
extern const Row write_to_us_title;
extern const Row write_to_us_enter;

// Statistics
extern const Row settings_statistics;
extern const Row settings_statistics_total_questions;
extern const Row settings_statistics_solved;
extern const Row settings_statistics_unsolved;
extern const Row settings_statistics_game_progress;
extern const Row settings_statistics_hints_used;
extern const Row settings_statistics_fails;
extern const Row settings_statistics_levels_completed;
extern const Row settings_statistics_back_button;

// When something is not available
extern const Row no_internet_title;
extern const Row no_internet_description;
extern const Row no_internet_try_again;
extern const Row no_ads_available_title;
extern const Row no_ads_available_button;

// Questions and hearts
extern const Row gameplay_category_country;
extern const Row gameplay_category_capital;
extern const Row next_button;
extern const Row next_level_prompt;
extern const Row hearts_next_life;
extern const Row hearts_full;
extern const Row out_of_hearts_title;
extern const Row out_of_hearts_time_to_next;
extern const Row out_of_hearts_description;
extern const Row out_of_hearts_refill_button;
extern const Row out_of_hearts_video_button;
extern const Row fail_tutorial;

// Levels
extern const Row level_progress_done;
extern const Row level_completed_title;
extern const Row level_completed_claim_button;
extern const Row level_completed_no;
extern const Row unlock_level_title;
extern const Row unlock_level_description2;
extern const Row unlock_level_unlock_now;
extern const Row new_level_title;
extern const Row new_level_description1;
extern const Row new_level_description2;
extern const Row new_level_no;

// The champions quiz
extern const Row champions_quiz_title;
extern const Row champions_quiz_locked_description;
extern const Row champions_quiz_locked_info;
extern const Row champions_quiz_locked_button;
extern const Row champions_quiz_unlock_description;
extern const Row champions_quiz_unlock_enter;
extern const Row champions_quiz_are_you_sure_title;
extern const Row champions_quiz_are_you_sure_subtitle;
extern const Row champions_quiz_are_you_sure_button;
extern const Row champions_quiz_complete_description;
extern const Row champions_quiz_complete_info;
extern const Row champions_quiz_complete_or_watch_video;

// The leaderboard
extern const Row leaderboard_title;
extern const Row leaderboard_global;
extern const Row leaderboard_local;
extern const Row leaderboard_week;
extern const Row leaderboard_month;
extern const Row leaderboard_alltime;
extern const Row leaderboard_choose_name_title;
extern const Row leaderboard_choose_name_description;
extern const Row leaderboard_choose_name_placeholder;
extern const Row leaderboard_choose_name_button;
extern const Row leaderboard_choose_name_note;

// The wheel and other rewards
extern const Row luckyspin_spin_title;
extern const Row luckyspin_refill_hearts;
extern const Row luckyspin_free_spin_in;
extern const Row watch_video_title;
extern const Row watch_video_description;
extern const Row watch_video_button;
extern const Row daily_popup_day;
extern const Row daily_popup_main_text;
extern const Row daily_popup_collected;
extern const Row notification_collect_popup_title;
extern const Row notification_collect_popup_description;
extern const Row notification_collect_popup_button;

// The store
extern const Row store_title;
extern const Row store_our_games;
extern const Row store_free_coins_strip;
extern const Row store_get_coins;
extern const Row store_collect;
extern const Row store_download;

// Rating the game
extern const Row rate_us_title;
extern const Row rate_us_description1;
extern const Row rate_us_description2;
extern const Row rate_us_button_submit;
extern const Row rate_us_button_no;
extern const Row rate_us_settings;

// Share messages, which the system draws
extern const Row share_text;
extern const Row ask_a_friend_text;
extern const Row store_whatsapp;

// Local notifications, which the system draws
extern const Row notification_hearts_refill_title;
extern const Row notification_hearts_refill_description;
extern const Row notification_lucky_wheel_title;
extern const Row notification_lucky_wheel_description;
extern const Row notification_lucky_wheel_reminder_title;
extern const Row notification_lucky_wheel_reminder_description;
extern const Row notification_day7ghost_title;
extern const Row notification_day7ghost_description;
extern const Row notification_day30ghost_title;
extern const Row notification_day30ghost_description;
extern const Row notification_onboarding_15min_title;
extern const Row notification_onboarding_15min_description;
extern const Row notification_onboarding_day1_title;
extern const Row notification_onboarding_day1_description;
extern const Row notification_onboarding_day2_title;
extern const Row notification_onboarding_day2_description;
extern const Row notification_onboarding_day3_title;
extern const Row notification_onboarding_day3_description;

} // namespace pennaro::Languagecontroller
