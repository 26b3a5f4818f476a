/*
 * Checks how a settings document reaches FireStoreData, with three outcomes. A well-formed newer
 * document is applied; a missing required key or a value of the wrong kind refuses it whole with a
 * DocumentError that names the key; a well-formed but unusable value is passed over while the rest
 * is applied. SampleSettings takes the version of the settings and that of the level database.
 */
#include "data/content/content_documents.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "sample_documents.h"
#include "support/log_watch.h"
#include "support/platform_stage.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using ContentDocuments::ApplyGeneralData;

class SettingsDocument : public testing::Test, public PlatformStage {
protected:
    // A refusal must leave no trace: the saved form stays equal, and the app version stays
    // unrecorded, since a refused document must not use up the one apply that an app update
    // allows.
    void ExpectRefusedWhole(const Json& broken, const std::string& key) const
    {
        const Json before = settings.Save();
        EXPECT_THAT([&] { ApplyGeneralData(broken); }, testing::ThrowsMessage<DocumentError>(testing::HasSubstr(key)));
        EXPECT_EQ(settings.Save(), before) << key;
        EXPECT_EQ(GameData::Instance().gameVersion, "1.0.0") << key;
    }

    FireStoreData& settings = FireStoreData::Instance();
    Json document = SampleSettings(3, 7);
};

TEST_F(SettingsDocument, PeriodsBecomeSecondsAndAbsentOptionalKeysKeepTheirFields)
{
    document.update({{"minToHeartsRefill", 60},
                     {"spinHoursInterval", 4},
                     {"notificationForgotSpinTimer", 3},
                     {"championQuizIsOn", false},
                     {"notificationTimeoutEnd", 21.5},
                     {"unknown", nullptr}});
    document.erase("dailyRewards");
    document.erase("ourGames");
    settings.dailyRewards[0] = 1;

    ASSERT_TRUE(ApplyGeneralData(document));

    // 60 minutes become 60 * 60 - 1 = 3599 seconds, 4 hours 4 * 3600 = 14400 and 3 minutes 180.
    // The key championQuizIsOn lands in the differently spelled championsQuizIsOn.
    EXPECT_EQ(settings.minToHeartsRefill, 3599);
    EXPECT_EQ(settings.spinHoursInterval, 14400);
    EXPECT_EQ(settings.notificationForgotSpinTimer, 180);
    EXPECT_FALSE(settings.championsQuizIsOn);
    EXPECT_EQ(settings.notificationTimeoutEnd, 21.5f);
    EXPECT_EQ(settings.dailyRewards[0], 1);
    EXPECT_EQ(ContentDocuments::FindDbInfo("data_worldwide").value().version, 7);
}

TEST_F(SettingsDocument, IsAppliedOnlyWhenNewerOrOnceAfterAnAppUpdate)
{
    EXPECT_TRUE(ApplyGeneralData(document));
    document["hintCost"] = 75;
    EXPECT_FALSE(ApplyGeneralData(document));
    EXPECT_EQ(settings.hintCost, 50);

    // With the document still at version 3, a new app version lets it in once more, and the next
    // try is turned away.
    platform.device.info.appVersion = "9.0.0";
    EXPECT_TRUE(ApplyGeneralData(document));
    EXPECT_EQ(settings.hintCost, 75);
    EXPECT_FALSE(ApplyGeneralData(document));

    EXPECT_TRUE(ApplyGeneralData(SampleSettings(4, 7)));
}

TEST_F(SettingsDocument, IsRefusedWholeWithoutAnyOneRequiredKey)
{
    for (const auto& entry : document.items()) {
        Json broken = document;
        broken.erase(entry.key());
        if (entry.key() != "ourGames" && entry.key() != "dailyRewards")
            ExpectRefusedWhole(broken, entry.key());
    }
}

TEST_F(SettingsDocument, IsRefusedWholeForAValueOfTheWrongKind)
{
    // 4294967296 is 2^32 and fits no 32-bit field, and 1000000 hours make 3.6 billion seconds,
    // past the signed limit of 2147483647. A dbInfo without data_worldwide is refused too, though
    // its entry is well formed.
    const Json wrongValues = Json::parse(R"([
        ["hintCost", "50"], ["hintCost", 1.5], ["hintCost", 4294967296], ["hintCost", null],
        ["leaderboardIsOn", 1], ["timerURL", 3], ["notificationTimeoutEnd", true], ["spinHoursInterval", 1000000],
        ["prizeAmount", {"min": "8", "max": 11}], ["dailyRewards", [1, null]], ["ourGames", []],
        ["dbInfo", [3]], ["dbInfo", [{"code": "data_other", "version": 1}]]
    ])");
    for (const Json& wrong : wrongValues) {
        const std::string key = wrong[0];
        Json broken = document;
        broken[key] = wrong[1];
        ExpectRefusedWhole(broken, key);
    }
}

TEST_F(SettingsDocument, ValuesThatWouldCrashTheirReaderKeepThePreviousOnes)
{
    const FireStoreData previous = settings;
    // A refill time of 0 would come out as 0 * 60 - 1 = -1 seconds, and a prize range of 9 to 2 is
    // upside down.
    document.update({{"minToHeartsRefill", 0},
                     {"dailyRewards", {1, 2, 3}},
                     {"prizeAmount", {{"min", 9}, {"max", 2}}},
                     {"hintCost", 75}});

    ASSERT_TRUE(ApplyGeneralData(document));

    EXPECT_EQ(settings.minToHeartsRefill, previous.minToHeartsRefill);
    EXPECT_EQ(settings.dailyRewards, previous.dailyRewards);
    EXPECT_EQ(settings.prizeAmount, previous.prizeAmount);
    EXPECT_EQ(settings.hintCost, 75);
}

TEST_F(SettingsDocument, PricesAndRewardsBelowNothingKeepThePreviousOnesAndAreNamed)
{
    const Json negatives = Json::parse(R"([
        ["hintCost", -1], ["levelCompleteReward", -15], ["multiplePrize", -5], ["championsQuizExtraQuestionsPrice", -100],
        ["prizeAmount", {"min": -8, "max": 11}], ["prizeAmount", {"min": -11, "max": -8}],
        ["dailyRewards", [80, 100, 120, 150, 180, 220, 260, 300, 350, -500]], ["spinHoursInterval", -4]
    ])");
    // The version rises with each applied document, so it is left out of the comparison.
    const auto savedWithoutVersion = [this] {
        Json saved = settings.Save();
        saved.erase("general_DB_version");
        return saved;
    };
    int version = 4;
    for (const Json& negative : negatives) {
        const std::string key = negative[0];
        // Each round spends two versions, as an apply needs a newer one: 4 for the baseline and 5
        // for the negative value, and so on to 19.
        ASSERT_TRUE(ApplyGeneralData(SampleSettings(version++, 7)));
        const Json before = savedWithoutVersion();
        Json offered = SampleSettings(version++, 7);
        offered[key] = negative[1];
        LogWatch log;

        ASSERT_TRUE(ApplyGeneralData(offered)) << key;
        EXPECT_EQ(savedWithoutVersion(), before) << key;
        EXPECT_TRUE(log.Contains("setting " + key)) << key;
    }
    Json free = SampleSettings(version, 7);
    free.update({{"hintCost", 0}, {"prizeAmount", {{"min", 0}, {"max", 0}}}});
    ASSERT_TRUE(ApplyGeneralData(free));
    EXPECT_EQ(settings.hintCost, 0) << "free is no fault";
}

} // namespace
} // namespace pennaro
