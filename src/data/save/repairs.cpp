#include "data/save/repairs.h"

#include "data/app_version.h"
#include "data/game_data.h"
#include "data/language_codes.h"

#include <algorithm>

namespace pennaro {
namespace {

template <class T>
bool IsWithin(T value, T lowest, T highest)
{
    return lowest <= value && value <= highest;
}

/// Leaves room to go on counting.
void RepairCounts(std::same_as<int> auto&... counts)
{
    constexpr int kHighestCount = 1'000'000'000;
    ((counts = std::clamp(counts, 0, kHighestCount)), ...);
}

/// What waits for a time that no clock can show is due at once.
void RepairDueTimes(std::same_as<std::int64_t> auto&... times)
{
    constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
    constexpr std::int64_t kLongAgo = 1;
    ((times = IsWithin<std::int64_t>(times, 0, kEndOfYear9999) ? times : kLongAgo), ...);
}

bool BelongTogether(const std::optional<std::u32string>& letters,
                    const std::optional<std::vector<ColorLetterState>>& colors)
{
    if (!letters || !colors)
        return !letters && !colors;
    return letters->size() == colors->size() && std::ranges::all_of(*colors, [](ColorLetterState color) {
               return IsWithin(color, ColorLetterState::white, ColorLetterState::disable);
           });
}

void RepairQuestion(QuestionProgress& question)
{
    question.lifeNum = std::clamp(question.lifeNum, 0, GameConsts::LIFE_NUM_VIP);
    RepairDueTimes(question.timeNextLifeURL, question.timeNextLifeLocal);
    if (!BelongTogether(question.word, question.wordColorState) ||
        !BelongTogether(question.letters, question.lettersColorState))
        ClearLetterState(question);
}

void RepairLevel(LevelProgress& level)
{
    RepairCounts(level.doneCount, level.starAmount, level.coinAmount);
    // The menu opens a locked level again as soon as the stars reach it.
    if (!IsWithin(level.levelState, LevelState::progress, LevelState::locked))
        level.levelState = LevelState::locked;
    for (const QuestionRef& question : level.levels)
        RepairQuestion(*question);
}

void RepairDataBase(LevelsDataBase& dataBase)
{
    RepairCounts(dataBase.stars, dataBase.allTimeStars, dataBase.weekStars, dataBase.monthStars,
                 dataBase.questionSolved, dataBase.championQuestionSolvedDay);
    std::erase_if(dataBase.levelProgresses, [](const LevelRef& level) { return level->levels.empty(); });
    for (const LevelRef& level : dataBase.levelProgresses)
        RepairLevel(*level);

    ChampionRef& run = dataBase.championObject;
    if (run && run->levelProgress->levels.empty())
        run.reset();
    if (run) {
        RepairCounts(run->questionSolved);
        RepairLevel(*run->levelProgress);
    }
}

bool IsUnknown(DataBase dataBase)
{
    return NameOf(dataBase).empty();
}

/// An unknown database is dropped, unless it holds the only progress there is.
void RepairDataBaseNames(GameData& player)
{
    if (IsUnknown(player.currentDataBase))
        player.currentDataBase = DataBase::data_worldwide;
    std::vector<LevelsDataBase>& all = player.levelsDataBase;
    if (!all.empty() && std::ranges::all_of(all, IsUnknown, &LevelsDataBase::dataBase))
        all.front().dataBase = player.currentDataBase;
    std::erase_if(all, [](const LevelsDataBase& entry) { return IsUnknown(entry.dataBase); });
}

/// Each stored row goes back to the slot of its name, so that a bonus already paid is not paid again.
void RepairRetentionRows(std::vector<RetentionNotificationObject>& stored)
{
    std::vector<RetentionNotificationObject> rows = DefaultRetentionRows();
    if (stored.size() == rows.size())
        return;
    for (RetentionNotificationObject& row : rows) {
        const auto match =
            std::ranges::find(stored, row.notificationName, &RetentionNotificationObject::notificationName);
        if (match != stored.end())
            row = *match;
    }
    stored = std::move(rows);
}

} // namespace

void Repair(GameData& player)
{
    const GameData defaults;
    if (!IsWithin<std::ptrdiff_t>(player.currentLanguage, 0, std::ssize(kLanguageCodes) - 1))
        player.currentLanguage = defaults.currentLanguage;
    if (!AppVersion::Parse(player.gameVersion))
        player.gameVersion = defaults.gameVersion;
    player.dailyRewardDays = std::clamp(player.dailyRewardDays, -1, GameConsts::DAILY_REWARD_DAYS);
    RepairCounts(player.watchVideoAmount, player.totalHintUsed, player.totalFails, player.totalSpins,
                 player.interstitialCounter, player.rewardedCounter);
    player.coins = std::max(player.coins, 0);
    player.freeHintsAmount = std::max(player.freeHintsAmount, 0);
    RepairDueTimes(player.spinAvailableUnixTime, player.spinAvailableLocalTime);
    for (HeartNotificationObject& waiting : player.heartNotificationObjects)
        RepairDueTimes(waiting.timeToSend);
    RepairRetentionRows(player.retentionNotificationObjects);
    RepairDataBaseNames(player);
    std::ranges::for_each(player.levelsDataBase, RepairDataBase);
}

} // namespace pennaro
