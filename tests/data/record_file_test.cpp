/*
 * Pins down the text form of the two saved records, GameData and FireStoreData, and the encoding
 * offered beside them. Records are saved to JSON and compared as text, or loaded from hand-written
 * JSON and compared with an expected record. Lists and objects inside a record are themselves
 * stored as JSON texts, so they are parsed a second time and can fail on their own. LoadSaveData
 * returns the keys that it could not read, and the fields of those keys keep the value they had.
 */
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/save/encryption.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string FileOf(const ISaveable& record)
{
    return Utilities::ConvertToJsonString(record.Save());
}

std::string FileWithout(const ISaveable& record, std::initializer_list<const char*> keys)
{
    Json file = record.Save();
    // The number of erased keys doubles as a check: a key that the record no longer writes gives 0
    // and fails, so the lists of exclusions cannot go stale.
    for (const char* key : keys)
        EXPECT_TRUE(file.erase(key)) << key;
    return Utilities::ConvertToJsonString(file);
}

TEST(RecordFile, ANewPlayerIsWrittenInTheStoredForm)
{
    const GameData player;
    // The comparison is of whole texts, so key order and the way numbers are written count as well
    // as the values. Adding, renaming or moving a field breaks it.
    EXPECT_EQ(FileWithout(player, {"level_data_base", "heart_notification_objects", "retention_notification_objects",
                                   "our_games_object"}),
              R"({"is_first_enter":true,"is_enter_leaderboard":false,"is_sound_on":true,"is_music_on":true,)"
              R"("is_vibration_on":true,"is_spin_available":true,"level_completed":-1,)"
              R"("is_facebook_prize_collect":false,"is_instagram_prize_collect":false,)"
              R"("is_tiktok_prize_collect":false,"is_youtube_prize_collect":false,"is_rate_us":false,)"
              R"("first_interstitial":false,"first_rewarded":false,"is_finish_tutorial":false,)"
              R"("is_finger_tutorial":false,"is_change_language":false,"is_life_tutorial":false,)"
              R"("is_paint_tutorial":false,"is_write_to_us":false,"is_whatsapp_prize_collect":false,)"
              R"("current_data_base":0,"current_language":0,"coins":100,"spin_available_unix_time":0,)"
              R"("spin_available_local_time":0,"first_open_in_unix_time":0,"day_of_year":-1,"year":-1,)"
              R"("watch_video_amount":0,"watch_video_last_day":0,"free_hints_amount":2,"total_hints_used":0,)"
              R"("total_fails":0,"interstitial_counter":0,"rewarded_counter":0,"total_spins":0,"invite_friends":0,)"
              R"("total_coins_spend":0,"daily_reward_days":-1,"total_ltv":0,"total_ad_revenue":0,)"
              R"("user_name":"default","country_code":"WW","all_time_id":"0","week_id":"0","month_id":"0",)"
              R"("game_version":"1.0.0","game_first_version":"none"})");
    // A nested list is a string inside the outer JSON: an empty one is "[]" in quotes, and the
    // quotes within a filled one are escaped.
    EXPECT_THAT(FileOf(player),
                testing::HasSubstr(
                    R"("level_data_base":"[]","heart_notification_objects":"[]","retention_notification_objects":)"
                    R"("[{\"notificationName\":\"Day0\",\"bonusCoins\":50,\"isRepeat\":false,\"isNeedToTake\":false,)"
                    R"(\"isTookBonus\":false,\"timeToTake\":9223372036854775807},)"));
}

TEST(RecordFile, DefaultSettingsAreWrittenInTheStoredForm)
{
    const FireStoreData settings;
    EXPECT_EQ(FileWithout(settings, {"db_info", "prize_amount", "social_links", "our_games", "daily_rewards", "ip_link",
                                     "android_developer_page", "ios_developer_page", "timer_url", "share_link",
                                     "image_base_url"}),
              R"({"champions_quiz_is_on":true,"leaderboard_is_on":true,"is_write_to_us_active":true,)"
              R"("is_app_open_available":true,"is_app_open_launch":true,"rating_dialog_cycle":15,)"
              R"("rating_dialog_questions":3,"spin_hours_interval":4,"min_to_hearts_refill":60,"hint_cost":50,)"
              R"("level_complete_reward":15,"ads_cool_down_new":120,"ads_cool_down_after_rewarded":60,)"
              R"("ads_start_question":4,"multiple_prize":5,"prize_interval":6,"show_banner_start":1,)"
              R"("minimum_rate_us_stars":4,"minimum_rate_us_stars_ios":1,"general_DB_version":0,)"
              R"("notification_forgot_spin_timer":3,"champions_quiz_questions_amount":50,)"
              R"("champions_quiz_extra_questions_amount":10,"champions_quiz_extra_questions_price":100,)"
              R"("notification_timeout_end":23,"notification_timeout_start":8,"min_questions_for_ads":3,)"
              R"("app_open_duration":30,"leaderboard_gold_names":"01234"})");
    EXPECT_THAT(FileOf(settings), testing::HasSubstr(R"("db_info":"[]","prize_amount":"{\"max\":11,\"min\":8}",)"));
}

TEST(RecordFile, TheProgressTreeComesBackLetterForLetter)
{
    // The text has no spare spaces and keeps the stored key order, because it must come back
    // identical. The counters of the first level run 1, 2, 3, 4, 5, 6, so two swapped fields would
    // show. Absent parts are written as null, and whole floats keep their fraction, as in 1.0.
    const std::string tree =
        R"([{"levelProgresses":[{"titleLang":{"ru":"ФЛАГИ","en":"FLAGS"},"isSpecialLevel":true,"isVip":false,)"
        R"("levelNum":1,"order":2,"topicId":3,"doneCount":4,"starAmount":5,"coinAmount":6,"levelState":2,"levels":[)"
        R"({"answers":{"ru":"ЧАД","en":"CHAD"},"id":7,"category":5,"imageName":"td.png","topicId":3,"isDone":true,)"
        R"("timeNextLifeURL":4102444800,"timeNextLifeLocal":4102444801,"lifeNum":3,"word":["Ч","\u0000","Д"],)"
        R"("wordColorState":[2,0,1],"letters":["Я"],"lettersColorState":[3],)"
        R"("paintFlagAnswer":{"2":{"r":1.0,"g":0.5,"b":0.0,"a":1.0,"isUsedHint":true}}}],"id":8}],)"
        R"("dataBase":0,"version":9,"stars":10,"questionSolved":11,"allTimeStars":12,"weekStars":13,"monthStars":14,)"
        R"("championObject":{"questionSolved":15,"levelProgress":{"titleLang":null,"isSpecialLevel":false,)"
        R"("isVip":false,"levelNum":0,"order":0,"topicId":0,"doneCount":0,"starAmount":0,"coinAmount":0,)"
        R"("levelState":0,"levels":[{"answers":{"en":"PERU"},"id":0,"category":1,"imageName":"","topicId":0,)"
        R"("isDone":false,"timeNextLifeURL":0,"timeNextLifeLocal":0,"lifeNum":8,"word":null,"wordColorState":null,)"
        R"("letters":null,"lettersColorState":null,"paintFlagAnswer":null}],"id":0},"needsToTakePrize":true,)"
        R"("isFromVideo":false,"needsToDelete":true},"championQuestionSolvedDay":16,)"
        R"("championObjectQuestionList":null}])";
    GameData player;

    EXPECT_THAT(player.LoadSaveData({{"level_data_base", tree}}), IsEmpty());

    // The middle letter is the character U+0000, so the length 3 must be given; without it the
    // string would end after the first letter.
    EXPECT_EQ(player.levelsDataBase.at(0).levelProgresses.at(0)->levels.at(0)->word, std::u32string(U"Ч\0Д", 3));
    EXPECT_EQ(player.Save()["level_data_base"], tree);
}

TEST(RecordFile, AwkwardValuesReadBackEqual)
{
    GameData player;
    player.userName = "a\"b\\c\nd";
    player.totalLTV = 0.1f;
    // JSON has no way to write infinity, so this value is lost and reads back as 0, without its
    // key being reported.
    player.totalAdRevenue = std::numeric_limits<float>::infinity();
    // This byte is not valid UTF-8, which nlohmann's dump rejects by default with an exception.
    // The test asks only that the file is still written and parsed, not that the code survives.
    player.countryCode = "\xFF";
    player.heartNotificationObjects = {{1, 2, 3, true}};
    player.ourGamesObject = {{"com.\"pennaro\"\n", true}};

    GameData loaded;
    EXPECT_THAT(loaded.LoadSaveData(Json::parse(FileOf(player))), IsEmpty());

    // The shortest form is expected; 0.1f widened to a double would print as 0.10000000149011612.
    EXPECT_THAT(FileOf(player), testing::HasSubstr(R"("total_ltv":0.1,)"));
    EXPECT_EQ(loaded.userName, player.userName);
    EXPECT_EQ(loaded.totalLTV, 0.1f);
    EXPECT_EQ(loaded.totalAdRevenue, 0);
    EXPECT_EQ(loaded.heartNotificationObjects, player.heartNotificationObjects);
    EXPECT_EQ(loaded.retentionNotificationObjects, DefaultRetentionRows());
    EXPECT_EQ(loaded.ourGamesObject, player.ourGamesObject);
}

TEST(RecordFile, EachFieldIsReadFromItsTextOrKeepsItsDefault)
{
    GameData player;

    // Values are converted where that is unambiguous: "250" becomes 250, "FALSE" becomes false and
    // the number 7 becomes "7". A null and an unknown key are passed over without being reported.
    const UnreadableKeys unreadable = player.LoadSaveData(Json::parse(R"({
        "coins": "250", "is_sound_on": "FALSE", "week_id": 7, "user_name": null, "from_the_future": 1,
        "is_music_on": 0, "our_games_object": "[{", "year": 2147483648, "total_fails": 1.5, "total_ltv": 1e99})"));

    // In turn: a number for a bool, a text that breaks off, one more than the largest int, a
    // fraction for an int, and a number beyond the range of float. The matcher also fixes the
    // order, here that of the keys in the input.
    EXPECT_THAT(unreadable, ElementsAre("is_music_on", "our_games_object", "year", "total_fails", "total_ltv"));
    GameData expected;
    expected.coins = 250;
    expected.isSoundOn = false;
    expected.weekId = "7";
    // Comparing the whole files also proves that the unreadable keys left their defaults in place
    // and that no other field changed.
    EXPECT_EQ(FileOf(player), FileOf(expected));
}

TEST(RecordFile, NestedTextsSkipUnknownKeysAndRefuseValuesOfTheWrongKind)
{
    GameData player;
    // The unknown "later" has to be skipped with everything in it. Its inner "stars":1 must not
    // end up in the database's own stars, which stay 0.
    player.LoadSaveData(
        {{"level_data_base",
          R"([{"later":{"stars":1,"more":[[2],{}]},"version":3,"levelProgresses":[{"levels":[{}]}]}])"}});
    EXPECT_EQ(player.levelsDataBase.at(0).stars, 0);
    EXPECT_EQ(player.levelsDataBase.at(0).version, 3);

    // The cases cover a wrong outer kind, wrong elements, a wrong field value, trailing text after
    // a complete list, a two-character string where one letter belongs, and a paint key that is
    // not a number.
    for (const char* tree : {"{}", "[1]", "[[]]", R"([{"stars":[]}])", R"([{"stars":"many"}])", "[] []",
                             R"([{"championObjectQuestionList":[{"word":["AB"]}]}])",
                             R"([{"championObjectQuestionList":[{"paintFlagAnswer":{"top":{}}}]}])"})
        EXPECT_THAT(player.LoadSaveData({{"level_data_base", tree}}), ElementsAre("level_data_base")) << tree;
    // The same player took every refused text, so version 3 shows that a failed load leaves the
    // earlier tree untouched.
    EXPECT_EQ(player.levelsDataBase.at(0).version, 3);
}

TEST(RecordFile, LooseSettingsKeepKeysThatTheGameDoesNotKnow)
{
    const Json stored{{"db_info", R"([{"version":3,"code":"data_worldwide","note":[1]}])"},
                      {"prize_amount", R"({"min":1,"max":2})"},
                      {"our_games", R"({"url":"x","games":[{"id":"1"}]})"}};
    FireStoreData settings;

    settings.LoadSaveData(stored);

    // These settings must return the very text that was stored, including the unknown "note", the
    // order of version before code, and the object form of our_games.
    for (const auto& [key, text] : stored.items())
        EXPECT_EQ(settings.Save()[key], text);
}

TEST(Encryption, IsBase64OfUtf16LittleEndian)
{
    // "{" is U+007B, stored low byte first as 7B 00, which is "ewA=" in Base64. The emoji lies
    // above U+FFFF and takes a surrogate pair, 3D D8 00 DE, after the 2F 04 of the letter before
    // it.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"{", "ewA="}, {"{}", "ewB9AA=="}, {"Я😀", "LwQ92ADe"}};
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(Utilities::EncryptData(text), encoded);
        EXPECT_EQ(Utilities::DecryptData(encoded), text);
    }
    // In turn: characters outside the Base64 alphabet, a single byte that is only half a UTF-16
    // unit, and the bytes 3D D8, a high surrogate without its partner.
    for (const char* broken : {"{}", "ew==", "Pdg="})
        EXPECT_EQ(Utilities::DecryptData(broken), std::nullopt) << broken;
}

} // namespace
} // namespace pennaro
