/*
 * Mends loaded player data in place and reports what it had to change. Repair goes through the
 * player record value by value and then through the level tree, from databases to levels to
 * questions. Small helpers each own one kind of range, and Mend does the compare and assign for
 * most of them. Their answers are joined with | rather than ||, because a call mends as well as
 * answers and none may be skipped. The RepairOwnValues overloads also serve the merge of a second
 * copy as its test for damage.
 */
#include "data/save/repairs.h"

#include "data/app_version.h"
#include "data/game_data.h"
#include "data/language_codes.h"
#include "engine/core/strings.h"
#include "platform/studio_fields.h"

#include <algorithm>

namespace pennaro {
namespace {

template <class T>
bool IsWithin(T value, T lowest, T highest)
{
    return lowest <= value && value <= highest;
}

/// Gives the value its repaired form, and says whether that changed it.
template <class T>
bool Mend(T& value, T repaired)
{
    if (value == repaired)
        return false;
    value = std::move(repaired);
    return true;
}

/// Leaves room to go on counting.
bool RepairCounts(std::same_as<int> auto&... counts)
{
    // Clamped on both sides: -5 becomes 0 and 2,000,000,000 becomes 1,000,000,000, which leaves a
    // 32-bit int more than a billion further steps before it overflows.
    constexpr int kHighestCount = 1'000'000'000;
    return (Mend(counts, std::clamp(counts, 0, kHighestCount)) | ...);
}

/// What waits for a time that no clock can show is due at once.
bool RepairDueTimes(std::same_as<std::int64_t> auto&... times)
{
    // Counted in seconds since 1970. 0 lies within the range and stays 0, while -1 or a time after
    // the year 9999 becomes 1.
    constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
    constexpr std::int64_t kLongAgo = 1;
    return (Mend(times, IsWithin<std::int64_t>(times, 0, kEndOfYear9999) ? times : kLongAgo) | ...);
}

bool RepairTotals(std::same_as<float> auto&... totals)
{
    return (Mend(totals, std::max(totals, 0.0f)) | ...);
}

/// A day that no calendar shows is none.
bool RepairDay(int& dayOfYear, int& year)
{
    constexpr int kLastDay = 366;
    constexpr int kLastYear = 9999;
    // Both at -1 is the one valid form of no day. Half a pair, such as -1 with 2024, or day 400 of
    // 2024, resets both.
    if ((dayOfYear == -1 && year == -1) || (IsWithin(dayOfYear, 0, kLastDay) && IsWithin(year, 0, kLastYear)))
        return false;
    dayOfYear = year = -1;
    return true;
}

/// A character takes at most four bytes, so only a text of a few more bytes than that needs counting.
bool FitsIn(std::string_view text, std::size_t longest)
{
    constexpr std::size_t kLongestCharacter = 4;
    // With a limit of 20, a text of 20 bytes passes and one of 81 fails without decoding; one of
    // 60 is counted.
    return text.size() <= longest ||
           (text.size() <= kLongestCharacter * longest && ToCharacters(text).size() <= longest);
}

bool RepairText(std::string& text, bool isSound, std::string_view fallback)
{
    if (isSound)
        return false;
    // An unsound text is replaced whole, not cut short, and this counts as a change even if it
    // equals the fallback.
    text = fallback;
    return true;
}

bool IsVersion(std::string_view text)
{
    return FitsIn(text, StudioFields::kMetadataFieldLength) && AppVersion::Parse(text);
}

// Both absent is fine, one alone is not. Sizes are in characters, not bytes, so five letters need
// five colours, each between white and disable in the order of the enum.
bool BelongTogether(const std::optional<std::u32string>& letters,
                    const std::optional<std::vector<ColorLetterState>>& colors)
{
    if (!letters || !colors)
        return !letters && !colors;
    return letters->size() == colors->size() && std::ranges::all_of(*colors, [](ColorLetterState color) {
               return IsWithin(color, ColorLetterState::white, ColorLetterState::disable);
           });
}

bool RepairLevel(LevelProgress& level)
{
    bool changed = RepairOwnValues(level);
    for (const QuestionRef& question : level.levels)
        changed |= RepairOwnValues(*question);
    return changed;
}

bool RepairRun(ChampionRef& run)
{
    // An empty run is dropped before its values are looked at. levelProgress must be set whenever
    // there is a run.
    if (run && run->levelProgress->levels.empty()) {
        run.reset();
        return true;
    }
    return run && (RepairCounts(run->questionSolved) | RepairLevel(*run->levelProgress));
}

bool RepairDataBase(LevelsDataBase& dataBase)
{
    std::vector<LevelRef>& levels = dataBase.levelProgresses;
    // Levels without questions go first, so that the loop below sees just the kept ones. A list
    // that was empty from the start counts as lost too.
    const bool lostLevels =
        std::erase_if(levels, [](const LevelRef& level) { return level->levels.empty(); }) > 0 || levels.empty();
    bool changed = RepairOwnValues(dataBase);
    if (lostLevels)
        changed |= Mend(dataBase.version, 0);
    for (const LevelRef& level : levels)
        changed |= RepairLevel(*level);
    return changed | RepairRun(dataBase.championObject);
}

bool IsUnknown(DataBase dataBase)
{
    return NameOf(dataBase).empty();
}

/// Each stored row goes back to the slot of its name, so that a bonus already paid is not paid again.
bool RepairRetentionRows(std::vector<RetentionNotificationObject>& stored)
{
    // Nothing is checked while the numbers of rows match. Otherwise, with defaults A, B, C and
    // stored C, D, the result is the default A and B and the stored C; D is dropped.
    std::vector<RetentionNotificationObject> rows = DefaultRetentionRows();
    if (stored.size() == rows.size())
        return false;
    for (RetentionNotificationObject& row : rows) {
        const auto match =
            std::ranges::find(stored, row.notificationName, &RetentionNotificationObject::notificationName);
        if (match != stored.end())
            row = *match;
    }
    stored = std::move(rows);
    return true;
}

bool RepairHeartNotifications(std::vector<HeartNotificationObject>& waiting)
{
    bool changed = false;
    for (HeartNotificationObject& notification : waiting)
        changed |= RepairDueTimes(notification.timeToSend);
    return changed;
}

} // namespace

// One pair that does not match is enough to clear the letter state. MergeQuestion takes the second
// copy's whole question when this finds a stored one damaged, so a narrower range here also
// discards more stored questions.
bool RepairOwnValues(QuestionProgress& question)
{
    bool changed = Mend(question.lifeNum, std::clamp(question.lifeNum, 0, GameConsts::LIFE_NUM_VIP));
    changed |= RepairDueTimes(question.timeNextLifeURL, question.timeNextLifeLocal);
    if (BelongTogether(question.word, question.wordColorState) &&
        BelongTogether(question.letters, question.lettersColorState))
        return changed;
    ClearLetterState(question);
    return true;
}

bool RepairOwnValues(LevelProgress& level)
{
    // The menu opens a locked level again as soon as the stars reach it.
    const LevelState state =
        IsWithin(level.levelState, LevelState::progress, LevelState::locked) ? level.levelState : LevelState::locked;
    return RepairCounts(level.doneCount, level.starAmount, level.coinAmount) | Mend(level.levelState, state);
}

bool RepairOwnValues(LevelsDataBase& dataBase)
{
    return RepairCounts(dataBase.version, dataBase.stars, dataBase.allTimeStars, dataBase.weekStars,
                        dataBase.monthStars, dataBase.questionSolved, dataBase.championQuestionSolvedDay);
}

bool RepairTree(std::vector<LevelsDataBase>& tree)
{
    bool changed = false;
    for (LevelsDataBase& dataBase : tree)
        changed |= RepairDataBase(dataBase);
    return changed;
}

/// An unknown database is dropped, unless it holds the only progress there is.
void RepairDataBaseNames(std::vector<LevelsDataBase>& tree, DataBase current)
{
    // The empty check matters: all_of is true for an empty list, and front would then have nothing
    // to give. Two unknown entries become one, the first under the current name; beside a known
    // entry both are dropped.
    if (!tree.empty() && std::ranges::all_of(tree, IsUnknown, &LevelsDataBase::dataBase))
        tree.front().dataBase = current;
    std::erase_if(tree, [](const LevelsDataBase& entry) { return IsUnknown(entry.dataBase); });
}

UnreadableKeys Repair(GameData& player)
{
    const GameData defaults;
    UnreadableKeys damaged;
    // The repair runs while the argument is evaluated, before the call, so note just records the
    // key.
    const auto note = [&damaged](std::string_view key, bool changed) {
        if (changed)
            damaged.emplace_back(key);
    };
    note("current_language", !IsWithin<std::ptrdiff_t>(player.currentLanguage, 0, std::ssize(kLanguageCodes) - 1) &&
                                 Mend(player.currentLanguage, defaults.currentLanguage));
    // Mended before the tree, since RepairDataBaseNames may hand this name to an entry and would
    // drop that entry again if the name were unknown.
    note("current_data_base",
         IsUnknown(player.currentDataBase) && Mend(player.currentDataBase, DataBase::data_worldwide));
    // The two make one day, and come back together.
    if (RepairDay(player.dayOfYear, player.year))
        damaged.insert(damaged.end(), {"day_of_year", "year"});
    // Every day check that records a day starts the cycle.
    const int lowestDay = player.dayOfYear == -1 ? -1 : 0;
    // Relies on the day repaired above: without a day -1 may stay, with one it becomes 0.
    note("daily_reward_days",
         Mend(player.dailyRewardDays, std::clamp(player.dailyRewardDays, lowestDay, GameConsts::DAILY_REWARD_DAYS)));
    note("watch_video_last_day",
         Mend(player.watchVideoLastConnectDay, std::clamp(player.watchVideoLastConnectDay, 0, 366)));
    const std::pair<std::string_view, int*> counts[] = {
        {"coins", &player.coins},
        {"free_hints_amount", &player.freeHintsAmount},
        {"watch_video_amount", &player.watchVideoAmount},
        {"total_hints_used", &player.totalHintUsed},
        {"total_fails", &player.totalFails},
        {"total_spins", &player.totalSpins},
        {"total_coins_spend", &player.totalCoinsSpend},
        {"invite_friends", &player.invitedFriends},
        {"interstitial_counter", &player.interstitialCounter},
        {"rewarded_counter", &player.rewardedCounter},
    };
    for (const auto& [key, count] : counts)
        note(key, RepairCounts(*count));
    note("total_ltv", RepairTotals(player.totalLTV));
    note("total_ad_revenue", RepairTotals(player.totalAdRevenue));
    note("spin_available_unix_time", RepairDueTimes(player.spinAvailableUnixTime));
    note("spin_available_local_time", RepairDueTimes(player.spinAvailableLocalTime));
    note("first_open_in_unix_time", RepairDueTimes(player.firstOpenInUnixTime));
    note("heart_notification_objects", RepairHeartNotifications(player.heartNotificationObjects));
    note("retention_notification_objects", RepairRetentionRows(player.retentionNotificationObjects));
    note("user_name",
         RepairText(player.userName, FitsIn(player.userName, StudioFields::kUserNameLength), defaults.userName));
    note("country_code", RepairText(player.countryCode, FitsIn(player.countryCode, StudioFields::kCountryCodeLength),
                                    defaults.countryCode));
    for (const auto& [key, id] : {std::pair{"all_time_id", &player.allTimeId}, std::pair{"week_id", &player.weekId},
                                  std::pair{"month_id", &player.monthId}})
        note(key, RepairText(*id, FitsIn(*id, StudioFields::kMetadataFieldLength), defaults.allTimeId));
    note("game_version", RepairText(player.gameVersion, IsVersion(player.gameVersion), defaults.gameVersion));
    // The default is let through before the version test. RepairText reports any unsound text as
    // changed, so a default that is no version would otherwise be named as damaged on each load.
    note("game_first_version",
         RepairText(player.gameFirstVersion,
                    player.gameFirstVersion == defaults.gameFirstVersion || IsVersion(player.gameFirstVersion),
                    defaults.gameFirstVersion));
    // Names come first, so that no work goes into entries about to be dropped.
    RepairDataBaseNames(player.levelsDataBase, player.currentDataBase);
    RepairTree(player.levelsDataBase);
    return damaged;
}

} // namespace pennaro
