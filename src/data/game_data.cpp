/*
 * Saves and loads the player's record through one table of keys, and mends what it reads. A load
 * fills the fields, then repairs them, and reports the keys from both steps. The tree of content
 * databases gets extra care: `TakeLostRecords` reads it again from the file and from a copy,
 * repairs both, brings over what the first has lost and replaces the tree in memory.
 * `KeysLeftEmpty` tells when there is no database at all.
 */
#include "data/game_data.h"

#include "data/save/lost_records.h"
#include "data/save/nested_fields.h"
#include "data/save/record_file.h"
#include "data/save/repairs.h"

namespace pennaro {

namespace {

// Shared by the field table, the direct read in `TreeOf` and the report of `KeysLeftEmpty`, which
// must all name the same entry.
constexpr std::string_view kTreeKey = "level_data_base";

/// None when the file has no readable tree.
std::optional<std::vector<LevelsDataBase>> TreeOf(const Json& file)
{
    // A tree that throws while being read counts the same as an absent one. A readable tree
    // without databases is not "none": it comes back as an empty list.
    try {
        if (const Json* tree = RecordFile::GetData(file, kTreeKey))
            return RecordFile::ReadField<std::vector<LevelsDataBase>>(*tree);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

// A member without a line here does not reach the save file. Keys are matched as text, so they
// stay fixed even where the member is called something else, as with "watch_video_last_day" and
// `watchVideoLastConnectDay`.
template <>
struct Serializer::Fields<GameData> {
    static void Each(auto& record, auto visit)
    {
        visit("is_first_enter", record.isFirstEnter);
        visit("is_enter_leaderboard", record.isEnterLeaderBoard);
        visit("is_sound_on", record.isSoundOn);
        visit("is_music_on", record.isMusicOn);
        visit("is_vibration_on", record.isVibrationOn);
        visit("is_spin_available", record.isSpinAvailable);
        visit("level_completed", record.levelCompleted);
        visit("is_facebook_prize_collect", record.isFacebookPrizeCollect);
        visit("is_instagram_prize_collect", record.isInstagramPrizeCollect);
        visit("is_tiktok_prize_collect", record.isTikTokPrizeCollect);
        visit("is_youtube_prize_collect", record.isYoutubePrizeCollect);
        visit("is_rate_us", record.isRateUs);
        visit("first_interstitial", record.firstInterstitial);
        visit("first_rewarded", record.firstRewarded);
        visit("is_finish_tutorial", record.isFinishTutorial);
        visit("is_finger_tutorial", record.isFingerTutorial);
        visit("is_change_language", record.isChangeLanguage);
        visit("is_life_tutorial", record.isLifeTutorial);
        visit("is_paint_tutorial", record.isPaintTutorial);
        visit("is_write_to_us", record.isWriteToUs);
        visit("is_whatsapp_prize_collect", record.isWhatsAppPrizeCollect);
        visit(kTreeKey, record.levelsDataBase);
        visit("heart_notification_objects", record.heartNotificationObjects);
        visit("retention_notification_objects", record.retentionNotificationObjects);
        visit("our_games_object", record.ourGamesObject);
        visit("current_data_base", record.currentDataBase);
        visit("current_language", record.currentLanguage);
        visit("coins", record.coins);
        visit("spin_available_unix_time", record.spinAvailableUnixTime);
        visit("spin_available_local_time", record.spinAvailableLocalTime);
        visit("first_open_in_unix_time", record.firstOpenInUnixTime);
        visit("day_of_year", record.dayOfYear);
        visit("year", record.year);
        visit("watch_video_amount", record.watchVideoAmount);
        visit("watch_video_last_day", record.watchVideoLastConnectDay);
        visit("free_hints_amount", record.freeHintsAmount);
        visit("total_hints_used", record.totalHintUsed);
        visit("total_fails", record.totalFails);
        visit("interstitial_counter", record.interstitialCounter);
        visit("rewarded_counter", record.rewardedCounter);
        visit("total_spins", record.totalSpins);
        visit("invite_friends", record.invitedFriends);
        visit("total_coins_spend", record.totalCoinsSpend);
        visit("daily_reward_days", record.dailyRewardDays);
        visit("total_ltv", record.totalLTV);
        visit("total_ad_revenue", record.totalAdRevenue);
        visit("user_name", record.userName);
        visit("country_code", record.countryCode);
        visit("all_time_id", record.allTimeId);
        visit("week_id", record.weekId);
        visit("month_id", record.monthId);
        visit("game_version", record.gameVersion);
        visit("game_first_version", record.gameFirstVersion);
    }
};

Json GameData::Save() const
{
    return RecordFile::Write(*this);
}

UnreadableKeys GameData::LoadSaveData(const Json& node)
{
    UnreadableKeys unreadable = RecordFile::Read(node, *this);
    // The repair works on the fields just filled, so it follows the read. Its keys join the read's
    // own, and the caller gets one list.
    std::ranges::move(Repair(*this), std::back_inserter(unreadable));
    return unreadable;
}

// False means either that the file has no readable tree, and memory is left alone, or that nothing
// was taken or mended, and then the tree in memory has still been replaced by the file's.
// `currentDataBase` must be loaded beforehand, since the name repair uses it.
bool GameData::TakeLostRecords(const Json& file, const Json& copy)
{
    std::optional<std::vector<LevelsDataBase>> stored = TreeOf(file);
    if (!stored)
        return false;
    // A copy without a readable tree counts as empty, so the file's own tree is still mended and
    // adopted.
    std::vector<LevelsDataBase> kept = TreeOf(copy).value_or(std::vector<LevelsDataBase>());
    RepairDataBaseNames(*stored, currentDataBase);
    RepairDataBaseNames(kept, currentDataBase);
    // The copy is repaired before anything is taken from it; whether it needed that does not count
    // in the result.
    RepairTree(kept);
    const bool took = pennaro::TakeLostRecords(*stored, kept);
    // A statement of its own: behind the `||`, it would be skipped whenever records were taken. It
    // comes after the taking, so it covers the added records too.
    const bool mended = RepairTree(*stored);
    // This drops the earlier list, so pointers that `GetCurrentDataBase` gave before the call no
    // longer hold.
    levelsDataBase = std::move(*stored);
    return took || mended;
}

// Answers with the key itself, in the same form as the result of `LoadSaveData`.
UnreadableKeys GameData::KeysLeftEmpty() const
{
    // Filled at the first start: a save without it comes from before then, or is damaged.
    return levelsDataBase.empty() ? UnreadableKeys{std::string(kTreeKey)} : UnreadableKeys{};
}

} // namespace pennaro
