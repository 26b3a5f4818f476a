/*
 * Checks the queries over the player's record: drawing questions for a champion run, clearing
 * letters for a new language, stars per period, version comparison, language choice and the
 * wallet. The functions take no record as an argument but reach the shared GameData instance, so a
 * test writes to player and then reads the effect there or in the returned value. AddLevel builds
 * the level tree, and FakePlatform supplies the app version and system language.
 */
#include "data/content_queries.h"

#include "data/app_version.h"
#include "data/game_data.h"
#include "data/language_codes.h"
#include "data/wallet.h"
#include "support/fakes/fake_platform.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <set>

namespace pennaro {
namespace {

using namespace Utilities;

class PlayerQueries : public testing::Test {
protected:
    // Creates the database on first use. Questions come solved with tiles laid, and their numbers
    // run on across levels, so an imageName identifies one question.
    LevelProgress& AddLevel(int questions)
    {
        if (!GetCurrentDataBase())
            player.levelsDataBase.emplace_back();
        LevelProgress& level = *GetCurrentDataBase()->levelProgresses.emplace_back(std::make_shared<LevelProgress>());
        while (std::ssize(level.levels) < questions) {
            QuestionProgress& question = *level.levels.emplace_back(std::make_shared<QuestionProgress>());
            question.id = ++lastId;
            question.imageName = std::to_string(lastId);
            question.answers = {{"en", "PERU"}};
            question.category = CategoryFlags::maps;
            question.isDone = true;
            question.word = U"PERU";
        }
        return level;
    }

    static std::size_t PoolSize() { return GetCurrentDataBase()->championObjectQuestionList.value().size(); }

    // The platform uses this folder's path, so the folder is declared first: members are built in
    // order and destroyed in reverse.
    TemporaryFolder data;
    FakePlatform platform{data.Path()};
    Stage stage;
    GameData& player = GameData::Instance();
    int lastId = 0;
};

TEST_F(PlayerQueries, TheDrawUsesUpItsPoolAndRefillsItWhenItRunsShort)
{
    AddLevel(15);

    std::set<std::string> seen;
    for (const int amount : {10, 4})
        for (const QuestionRef& question : GetListOfLevels(amount))
            seen.insert(question->imageName);
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(PoolSize(), 1u);

    // One is left and one is asked for. The pool ends at 14, which is a refill to 15 less the one
    // drawn, and not at 0.
    GetListOfLevels(1);
    EXPECT_EQ(PoolSize(), 14u);
}

TEST_F(PlayerQueries, TheDrawCopiesOnlyLetterLevelsThatAreNotVip)
{
    AddLevel(1);
    AddLevel(2).isVip = true;
    // One paint question bars its whole level from the draw, and being VIP bars another, so 1
    // question is left of 6. The stars to finish still count all 6.
    AddLevel(3).levels.front()->category = CategoryFlags::paint;

    const std::vector<QuestionRef> drawn = GetListOfLevels(10);

    // A fresh copy: id, isDone and word stay at their defaults, though the source question has
    // them set.
    const QuestionProgress expected{
        .answers = {{"en", "PERU"}}, .category = CategoryFlags::maps, .imageName = "1", .lifeNum = 8};
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(*drawn[0], expected);
    EXPECT_EQ(GetStarsAmountToFinish(), 6);
}

TEST_F(PlayerQueries, ANewLanguageClearsTheLettersOfLevelsAndRunAndNothingElse)
{
    const QuestionRef solved = AddLevel(1).levels.front();
    solved->paintFlagAnswer.emplace();
    const auto run = GetCurrentDataBase()->championObject = std::make_shared<ChampionObject>();
    run->levelProgress->levels = GetListOfLevels(1);
    run->levelProgress->levels[0]->word = U"PE";

    DeleteAllUnsolvedQuestions();

    EXPECT_FALSE(solved->word);
    EXPECT_FALSE(run->levelProgress->levels[0]->word);
    EXPECT_TRUE(solved->isDone && solved->paintFlagAnswer);
}

TEST_F(PlayerQueries, EachPeriodTakesItsBestDatabaseAndIsResetAlone)
{
    player.levelsDataBase = {{.stars = 40, .weekStars = -1, .monthStars = 3},
                             {.stars = 40, .weekStars = -2, .monthStars = 9}};
    // Both have 40 stars, and the first wins the tie. Negative week stars count as 0.
    EXPECT_EQ(GetDataBaseWithMostStars(), &player.levelsDataBase[0]);
    EXPECT_EQ(GetLeaderBoardMostStars(LeaderBoardTypeEnum::week), 0);
    EXPECT_EQ(GetLeaderBoardMostStars(LeaderBoardTypeEnum::allTime), 40);

    ResetStarsInAlldataBases(LeaderBoardTypeEnum::allTime);
    ResetStarsInAlldataBases(LeaderBoardTypeEnum::week);
    EXPECT_EQ(player.levelsDataBase[1].allTimeStars, 40);
    EXPECT_EQ(GetLeaderBoardMostStars(LeaderBoardTypeEnum::month), 9);

    ResetStarsInAlldataBases(LeaderBoardTypeEnum::month);
    EXPECT_EQ(GetLeaderBoardMostStars(LeaderBoardTypeEnum::month), 0);
}

TEST_F(PlayerQueries, VersionsCompareByNumberAndAnAbsentNumberIsLowest)
{
    platform.device.info.appVersion = "1.40.02";
    const std::pair<const char*, bool> cases[] = {
        {"1.40.2", false}, {"1.40", true}, {"1.9.9", true}, {"1.40.2.0", false}};
    for (const auto& [stored, isOlder] : cases) {
        player.gameVersion = stored;
        EXPECT_EQ(IsNeedsToUpdateVersion(), isOlder) << stored;
        EXPECT_EQ(player.gameVersion, "1.40.2");
    }
    EXPECT_TRUE(IsSmallerOrEqualThanCurrentVersion("1.40.2"));
    EXPECT_FALSE(IsMigrationMobileNotification());
    player.gameVersion = "1.31";
    EXPECT_TRUE(IsMigrationMobileNotification());
    for (const char* invalid : {"", "1", "1.x", "1.-2", "1..2", "1.2.3.4.5"})
        EXPECT_THROW(IsSmallerOrEqualThanCurrentVersion(invalid), std::invalid_argument) << invalid;
}

TEST_F(PlayerQueries, IndonesianIsSpokenButReportedAsEnglish)
{
    // A language that the game lacks, sv, falls back to index 0, English.
    const std::tuple<const char*, int, const char*> cases[] = {{"ja", 10, "ja"}, {"id", 11, "en"}, {"sv", 0, "en"}};
    for (const auto& [system, index, reported] : cases) {
        platform.device.info.systemLanguage = system;
        player.currentLanguage = GetPlayerPhoneSystemLanguage();
        EXPECT_EQ(player.currentLanguage, index);
        EXPECT_EQ(GetCurrentLangString(), reported);
    }
}

TEST_F(PlayerQueries, TheWalletNeitherOverdrawsNorWraps)
{
    // The refused 101 is not added to totalCoinsSpend, and the 100 that follow empty the purse
    // exactly.
    EXPECT_FALSE(TrySpendCoins(101));
    EXPECT_TRUE(TrySpendCoins(100));
    EXPECT_EQ(player.totalCoinsSpend, 100);

    constexpr int kMost = std::numeric_limits<int>::max();
    AddCoins(kMost);
    // At the maximum a further coin must change nothing; a plain signed addition would overflow.
    AddCoins(1);
    AddFreeHints(kMost);
    EXPECT_EQ(player.coins, kMost);
    EXPECT_EQ(player.freeHintsAmount, kMost);
}

} // namespace
} // namespace pennaro
