/*
 * Maps the tuned settings to the keys of their saved form, and checks them on the way in. One
 * field table serves both directions: `Save` writes through it, and `LoadSaveData` reads through
 * it into the live object. The check after a load is given the values held before it as well, so
 * the old state has to be copied first.
 */
#include "data/fire_store_data.h"

#include "data/save/record_file.h"
#include "data/settings_checks.h"

namespace pennaro {

// The strings are what saved data holds, so changing one cuts the setting off from values already
// stored, while a member can be renamed freely. A setting with no line here is neither written nor
// read.
template <>
struct Serializer::Fields<FireStoreData> {
    // The record's type is deduced, so one body takes both the const object that `Save` hands over
    // and the mutable one that a load fills.
    static void Each(auto& record, auto visit)
    {
        visit("champions_quiz_is_on", record.championsQuizIsOn);
        visit("leaderboard_is_on", record.leaderboardIsOn);
        visit("is_write_to_us_active", record.isWriteToUsActive);
        visit("is_app_open_available", record.isAppOpenAvailable);
        visit("is_app_open_launch", record.isAppOpenInLaunch);
        visit("db_info", record.dbInfo);
        visit("prize_amount", record.prizeAmount);
        visit("social_links", record.socialLinks);
        visit("our_games", record.ourGames);
        visit("daily_rewards", record.dailyRewards);
        visit("rating_dialog_cycle", record.ratingDialogCycle);
        visit("rating_dialog_questions", record.ratingDialogQuestions);
        visit("spin_hours_interval", record.spinHoursInterval);
        visit("min_to_hearts_refill", record.minToHeartsRefill);
        visit("hint_cost", record.hintCost);
        visit("level_complete_reward", record.levelCompleteReward);
        visit("ads_cool_down_new", record.adsCoolDownNew);
        visit("ads_cool_down_after_rewarded", record.adsCoolDownAfterRewarded);
        visit("ads_start_question", record.adsStartQuestion);
        visit("multiple_prize", record.multiplePrize);
        visit("prize_interval", record.prizeInterval);
        visit("show_banner_start", record.showBannerStart);
        visit("minimum_rate_us_stars", record.minimumRateUsStars);
        visit("minimum_rate_us_stars_ios", record.minimumRateUsStarsIOS);
        visit("general_DB_version", record.generalDBVersion);
        visit("notification_forgot_spin_timer", record.notificationForgotSpinTimer);
        visit("champions_quiz_questions_amount", record.championsQuizQuestionsAmount);
        visit("champions_quiz_extra_questions_amount", record.championsQuizExtraQuestionsAmount);
        visit("champions_quiz_extra_questions_price", record.championsQuizExtraQuestionsPrice);
        visit("notification_timeout_end", record.notificationTimeoutEnd);
        visit("notification_timeout_start", record.notificationTimeoutStart);
        visit("min_questions_for_ads", record.minQuestionsForAds);
        visit("app_open_duration", record.appOpenDuration);
        visit("ip_link", record.ipLink);
        visit("android_developer_page", record.androidDeveloperPage);
        visit("ios_developer_page", record.iosDeveloperPage);
        visit("timer_url", record.timerURL);
        visit("share_link", record.share_link);
        visit("image_base_url", record.imageBaseUrl);
        visit("leaderboard_gold_names", record.leaderboardGoldNames);
    }
};

Json FireStoreData::Save() const
{
    return RecordFile::Write(*this);
}

UnreadableKeys FireStoreData::LoadSaveData(const Json& node)
{
    // Copied before the read, which writes straight into this object. On a fresh object it holds
    // the defaults, such as a `hintCost` of 50.
    const FireStoreData previous = *this;
    UnreadableKeys unreadable = RecordFile::Read(node, *this);
    // Runs after the read, as it judges the values that came in. What it changes is not added to
    // the returned list, which holds only the keys that the read reported.
    KeepUsableSettings(*this, previous);
    return unreadable;
}

} // namespace pennaro
