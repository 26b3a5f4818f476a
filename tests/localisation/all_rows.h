/*
 * Gathers text rows into two compile-time arrays, one for texts drawn on screen and one for those
 * handed to the system. The arrays hold addresses, so a loop reads the rows themselves and not
 * copies, and the rows need static storage for those addresses to be constant. std::array deduces
 * its element type and its length from the initialiser: the entries must all be pointers to the
 * same type, and adding a row takes no count to update. Being inline, each array is one object
 * however many sources include the header.
 */
#pragma once

#include "localisation/rows.h"

namespace pennaro::Languagecontroller {

// clang-format off
inline constexpr std::array kRowsOnScreen{
    &loading_splash_screen, &accept_policy, &accept_policy_terms, &accept_policy_policy, &accept_policy_and,
    &accept_policy_button, &choose_country_button, &choose_language_title, &settings_title, &settings_reset_game,
    &settings_reset_game_description, &settings_reset_game_reset_button, &settings_reset_game_no_button,
    &settings_privacy_policy, &settings_terms_of_use, &write_to_us_title, &write_to_us_enter, &settings_statistics,
    &settings_statistics_total_questions, &settings_statistics_solved, &settings_statistics_unsolved,
    &settings_statistics_game_progress, &settings_statistics_hints_used, &settings_statistics_fails,
    &settings_statistics_levels_completed, &settings_statistics_back_button, &no_internet_title,
    &no_internet_description, &no_internet_try_again, &no_ads_available_title, &no_ads_available_button,
    &gameplay_category_country, &gameplay_category_capital, &next_button, &next_level_prompt, &hearts_next_life,
    &hearts_full, &out_of_hearts_title, &out_of_hearts_time_to_next, &out_of_hearts_description,
    &out_of_hearts_refill_button, &out_of_hearts_video_button, &fail_tutorial, &level_progress_done,
    &level_completed_title, &level_completed_claim_button, &level_completed_no, &unlock_level_title,
    &unlock_level_description2, &unlock_level_unlock_now, &new_level_title, &new_level_description1,
    &new_level_description2, &new_level_no, &champions_quiz_title, &champions_quiz_locked_description,
    &champions_quiz_locked_info, &champions_quiz_locked_button, &champions_quiz_unlock_description,
    &champions_quiz_unlock_enter, &champions_quiz_are_you_sure_title, &champions_quiz_are_you_sure_subtitle,
    &champions_quiz_are_you_sure_button, &champions_quiz_complete_description, &champions_quiz_complete_info,
    &champions_quiz_complete_or_watch_video, &leaderboard_title, &leaderboard_global, &leaderboard_local,
    &leaderboard_week, &leaderboard_month, &leaderboard_alltime, &leaderboard_choose_name_title,
    &leaderboard_choose_name_description, &leaderboard_choose_name_placeholder, &leaderboard_choose_name_button,
    &leaderboard_choose_name_note, &luckyspin_spin_title, &luckyspin_refill_hearts, &luckyspin_free_spin_in,
    &watch_video_title, &watch_video_description, &watch_video_button, &daily_popup_day, &daily_popup_main_text,
    &daily_popup_collected, &notification_collect_popup_title, &notification_collect_popup_description,
    &notification_collect_popup_button, &store_title, &store_our_games, &store_free_coins_strip, &store_get_coins,
    &store_collect, &store_download, &rate_us_title, &rate_us_description1, &rate_us_description2,
    &rate_us_button_submit, &rate_us_button_no, &rate_us_settings,
};

// Holds what IsDrawnByTheGame in the table tests answers false for: share_text, ask_a_friend_text,
// store_whatsapp and the rows whose names start with notification_. The exception is
// notification_collect_popup, whose title, description and button are listed in kRowsOnScreen. A
// new notification row therefore belongs here, and a row moved from one array to the other has to
// be matched by a change of that function if the two are to agree.
inline constexpr std::array kRowsForTheSystem{
    &share_text, &ask_a_friend_text, &store_whatsapp, &notification_hearts_refill_title,
    &notification_hearts_refill_description, &notification_lucky_wheel_title, &notification_lucky_wheel_description,
    &notification_lucky_wheel_reminder_title, &notification_lucky_wheel_reminder_description,
    &notification_day7ghost_title, &notification_day7ghost_description, &notification_day30ghost_title,
    &notification_day30ghost_description, &notification_onboarding_15min_title,
    &notification_onboarding_15min_description, &notification_onboarding_day1_title,
    &notification_onboarding_day1_description, &notification_onboarding_day2_title,
    &notification_onboarding_day2_description, &notification_onboarding_day3_title,
    &notification_onboarding_day3_description,
};
// clang-format on

} // namespace pennaro::Languagecontroller
