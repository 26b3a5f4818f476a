/*
 * Loads one damaged key at a time into a fresh record and checks what the repairs make of it.
 * Depending on the field, a bad value is clamped, reset to a default or removed from its list, so
 * that later code can index and count with it. The helpers wrap a fragment in just enough JSON for
 * it to load, and each test then compares the result with the expected repair.
 */
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "support/log_watch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

template <class Record = GameData>
Record Loaded(const char* key, const std::string& text)
{
    Record record;
    const UnreadableKeys damaged = record.LoadSaveData({{key, text}});
    // A repair may go unreported or name its key, but no other key may be blamed.
    EXPECT_TRUE(damaged.empty() || damaged == UnreadableKeys{key}) << text;
    return record;
}

QuestionProgress LoadedQuestion(const std::string& question)
{
    const GameData player = Loaded("level_data_base", R"([{"levelProgresses":[{"levels":[)" + question + "]}]}]");
    return *player.levelsDataBase.at(0).levelProgresses.at(0)->levels.at(0);
}

TEST(Repairs, IndexesComeBackIntoRange)
{
    // Indexes differ in how they are repaired: language 12 falls back to 0 instead of the highest
    // valid 11, while reward days are clamped to the nearer end, -7 to -1 and 11 to 10.
    const std::tuple<const char*, const char*, Json> cases[] = {
        {"current_language", "11", 11},  {"current_language", "12", 0},     {"current_language", "-1", 0},
        {"current_data_base", "3", 0},   {"daily_reward_days", "-7", -1},   {"daily_reward_days", "11", 10},
        {"watch_video_amount", "-1", 0}, {"game_version", "soon", "1.0.0"},
    };
    for (const auto& [key, stored, repaired] : cases)
        EXPECT_EQ(Loaded(key, stored).Save()[key], repaired) << key << " = " << stored;
}

TEST(Repairs, CountsAndTimesLeaveRoomForArithmetic)
{
    // The cap of 1,000,000,000 is less than half the largest int, so adding two capped counts
    // cannot overflow.
    EXPECT_EQ(Loaded("total_fails", "2147483647").totalFails, 1'000'000'000);
    EXPECT_EQ(Loaded("coins", "-5").coins, 0);
    EXPECT_EQ(Loaded("level_data_base", R"([{"stars":-2147483648}])").levelsDataBase.at(0).stars, 0);
    // A time that is too large becomes 1 and is not clamped to a limit, while the plausible one
    // below is kept.
    EXPECT_EQ(LoadedQuestion(R"({"timeNextLifeLocal":9223372036854775807})").timeNextLifeLocal, 1);
    EXPECT_EQ(LoadedQuestion(R"({"timeNextLifeLocal":1750000000})").timeNextLifeLocal, 1'750'000'000);
}

TEST(Repairs, HeartsStayBetweenNoneAndEight)
{
    // A missing count gives 5, although up to 8 are allowed.
    EXPECT_EQ(LoadedQuestion("{}").lifeNum, 5);
    EXPECT_EQ(LoadedQuestion(R"({"lifeNum":-1})").lifeNum, 0);
    EXPECT_EQ(LoadedQuestion(R"({"lifeNum":9})").lifeNum, 8);
}

TEST(Repairs, LettersThatDoNotMatchTheirColoursAreCleared)
{
    // In turn: two letters with one colour, no colours at all, a colour out of range, and one
    // colour for no letters. In the last case the word is sound but is cleared too, since the
    // result must equal an untouched question.
    for (const char* question :
         {R"({"word":["A","B"],"wordColorState":[0]})", R"({"word":["A"]})", R"({"word":["A"],"wordColorState":[4]})",
          R"({"word":["A"],"wordColorState":[0],"letters":[],"lettersColorState":[0]})"})
        EXPECT_EQ(LoadedQuestion(question), QuestionProgress()) << question;
}

TEST(Repairs, NullsEmptyLevelsAndAnEmptyRunNeverReachTheGame)
{
    const GameData player = Loaded("level_data_base", R"([null, {
        "levelProgresses": [null, {"levels": null}, {"levels": [null]}, {"id": 4, "levelState": 9, "levels": [null, {}]}],
        "championObject": {"levelProgress": null}, "championObjectQuestionList": [null]}])");

    const LevelsDataBase& dataBase = player.levelsDataBase.at(0);
    // Only the fourth level survives, because the others are null or hold no real question. Its
    // own null question is removed, which leaves one.
    ASSERT_EQ(dataBase.levelProgresses.size(), 1u);
    EXPECT_EQ(dataBase.levelProgresses[0]->id, 4);
    EXPECT_EQ(dataBase.levelProgresses[0]->levelState, LevelState::locked);
    EXPECT_EQ(dataBase.levelProgresses[0]->levels.size(), 1u);
    EXPECT_EQ(dataBase.championObject, nullptr);
    EXPECT_TRUE(dataBase.championObjectQuestionList.value().empty());
}

TEST(Repairs, AnUnknownDatabaseIsKeptOnlyWhenItIsAllThereIs)
{
    // Alone, database 7 is turned into data_worldwide and keeps its 40 stars. Beside a known
    // database it is dropped, and the 40 stars come from the other one.
    for (const char* tree : {R"([{"dataBase":7,"stars":40}])", R"([{"dataBase":7},{"dataBase":0,"stars":40}])"}) {
        const GameData player = Loaded("level_data_base", tree);
        ASSERT_EQ(player.levelsDataBase.size(), 1u);
        EXPECT_EQ(player.levelsDataBase[0].dataBase, DataBase::data_worldwide);
        EXPECT_EQ(player.levelsDataBase[0].stars, 40);
    }
}

TEST(Repairs, RetentionRowsAreFilledUpToSixWithoutForgettingAPaidBonus)
{
    const GameData player = Loaded("retention_notification_objects",
                                   R"([{"notificationName":"Day2","bonusCoins":100,"isTookBonus":true}])");

    auto expected = DefaultRetentionRows();
    // The stored row came first but belongs at index 2, the place of Day2 among the defaults.
    expected[2].isTookBonus = true;
    EXPECT_EQ(player.retentionNotificationObjects, expected);
}

TEST(Repairs, SettingsThatWouldCrashTheirReaderKeepTheirDefault)
{
    const LogWatch log;
    const std::pair<const char*, const char*> cases[] = {
        {"min_to_hearts_refill", "0"},
        {"daily_rewards", "[1,2,3]"},
        {"champions_quiz_questions_amount", "0"},
        {"prize_amount", R"({"min":1})"},
        {"prize_amount", R"({"min":3,"max":2})"},
    };
    for (const auto& [key, stored] : cases)
        EXPECT_EQ(Loaded<FireStoreData>(key, stored).Save(), FireStoreData().Save()) << key << " = " << stored;
}

} // namespace
} // namespace pennaro
