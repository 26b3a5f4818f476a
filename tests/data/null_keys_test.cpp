/*
 * Publishes edited settings and levels to a simulated player and checks what the next launch
 * accepts when keys are null. An optional null falls back as if the key were absent, while a
 * required null refuses the document that holds it. Version numbers show whether each document was
 * taken, so they must be raised before the relaunch.
 */
#include "data/content_queries.h"
#include "data/fire_store_data.h"
#include "support/player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

class NullKeys : public testing::Test {
protected:
    /// The next launch finds this version of both documents.
    void Publish(int version)
    {
        // Set takes JSON text. For 500, the doubled braces below yield [{"code": "data_worldwide",
        // "version": 500}].
        player.content.Set("generalDBVersion", std::to_string(version));
        player.content.Set("dbInfo", fmt::format(R"([{{"code": "data_worldwide", "version": {}}}])", version));
    }

    // Both helpers return references into the published JSON, so an assignment through them
    // changes what the next launch reads.
    nlohmann::ordered_json& FirstLevel() { return LevelDocument()["levels"][0]; }
    nlohmann::ordered_json& LevelDocument() { return player.content.Json()["General"]["data_worldwide"]; }

    static int LevelsVersion() { return Utilities::GetCurrentDataBase()->version; }

    Player player;
};

TEST_F(NullKeys, AnOptionalKeyHeldAsNullCountsAsAbsent)
{
    player.Launch();
    Publish(500);
    // An ordinary change next to the nulls shows that the document itself was taken and not merely
    // skipped.
    player.content.Set("hintCost", "77");
    player.content.Set("dailyRewards", "null");
    player.content.Set("ourGames", "null");
    FirstLevel()["title_lang"] = nullptr;
    FirstLevel()["minVersion"] = nullptr;
    LevelDocument()["questions_list"][0]["image"] = nullptr;

    player.Relaunch();

    EXPECT_EQ(FireStoreData::Instance().hintCost, 77);
    EXPECT_FALSE(FireStoreData::Instance().dailyRewards.empty());
    EXPECT_EQ(LevelsVersion(), 500);
    EXPECT_FALSE(Utilities::GetCurrentDataBase()->levelProgresses.front()->titleLang);
}

TEST_F(NullKeys, ALanguageHeldAsNullHasNoTextAndTheOthersArrive)
{
    player.Launch();
    Publish(500);
    nlohmann::ordered_json& question = LevelDocument()["questions_list"][0];
    question["answers"]["he"] = nullptr;
    question["answers"]["fr"] = "NOUVEAU";
    FirstLevel()["title_lang"] = {{"en", "FIRST"}, {"ar", nullptr}};

    player.Relaunch();

    EXPECT_EQ(LevelsVersion(), 500);
    const LevelProgress& level = *Utilities::GetCurrentDataBase()->levelProgresses.front();
    // The null "ar" entry is dropped rather than kept as an empty text.
    EXPECT_EQ(level.titleLang, LanguageTexts({{"en", "FIRST"}}));
    const QuestionProgress& stored = *level.levels.front();
    EXPECT_EQ(stored.answers.Find("he"), nullptr);
    EXPECT_EQ(stored.answers.ValueOr("fr"), "NOUVEAU");
}

TEST_F(NullKeys, ARequiredKeyHeldAsNullStillRefusesItsDocument)
{
    player.log.AllowErrors("");
    player.Launch();
    const int levelsVersion = LevelsVersion();
    Publish(600);
    FirstLevel()["order"] = nullptr;
    player.Relaunch();
    // Refusal works per document: the settings move to 600 while the levels stay at their old
    // version.
    EXPECT_EQ(FireStoreData::Instance().generalDBVersion, 600);
    EXPECT_EQ(LevelsVersion(), levelsVersion);

    Publish(700);
    player.content.Set("hintCost", "null");
    player.Relaunch();
    // The second refusal hits the settings, so they stay at 600 instead of moving to 700.
    EXPECT_EQ(FireStoreData::Instance().generalDBVersion, 600);
}

} // namespace
} // namespace pennaro
