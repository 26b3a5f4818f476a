/*
 * Checks how level documents turn into the level tree of a record. A test takes a document from
 * SampleLevels, which is given the number of questions per level, bends single keys and passes it
 * through ReadLevelDocument to a first fill, a merge over played progress or a restore of lost
 * parts. The record lives in the fixture, so a merge or restore works on what the fill before it
 * left there.
 */
#include "data/content/content_documents.h"
#include "data/save/nested_fields.h"
#include "data/save/text_writer.h"
#include "sample_documents.h"
#include "support/platform_stage.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class LevelContent : public testing::Test, public PlatformStage {
protected:
    // The last number becomes record.version, 1 after a fill and 2 after a merge.
    void Fill(const Json& document) { ContentDocuments::FillLevels(record, ReadLevelDocument(document), {"", 1}); }
    void Merge(const Json& document) { ContentDocuments::MergeLevels(record, ReadLevelDocument(document), {"", 2}); }
    void Restore(const Json& document, std::string_view firstVersion = "1.31.0")
    {
        ContentDocuments::RestoreLevels(record, ReadLevelDocument(document), firstVersion);
    }
    std::string Tree() const { return Serializer::TextWriter::Write(record); }

    // Levels are held by reference, so a test can change one through this const accessor.
    LevelProgress& Level(std::size_t index) const { return *record.levelProgresses.at(index); }
    QuestionProgress& Question(std::size_t index) const { return *Level(0).levels.at(index); }

    template <class T>
    std::vector<T> Each(T LevelProgress::*field) const
    {
        std::vector<T> values;
        for (const LevelRef& level : record.levelProgresses)
            values.push_back((*level).*field);
        return values;
    }

    LevelsDataBase record;
};

TEST_F(LevelContent, UnlockAmountsFollowThirtyTwoBitArithmetic)
{
    // Coins rise by 50 a level, so the fourteenth costs 14 * 50 = 700. Stars rise by uneven steps
    // of 5 to 10.
    Fill(SampleLevels(std::vector(14, 10)));

    EXPECT_THAT(Each(&LevelProgress::starAmount), ElementsAre(0, 5, 12, 19, 26, 33, 41, 50, 59, 68, 77, 87, 96, 104));
    EXPECT_EQ(Level(13).coinAmount, 700);
}

TEST_F(LevelContent, AVipLevelIsOpenAndOutsideTheUnlockChain)
{
    Json document = SampleLevels({6, 8, 30, 10, 12});
    document["levels"][2]["isVIP"] = true;

    // The VIP level asks for nothing and takes no step: coins go 50, 100, then 150 for the fourth
    // level, and its 30 questions do not raise the 8 stars asked there.
    Fill(document);

    using enum LevelState;
    EXPECT_THAT(Each(&LevelProgress::starAmount), ElementsAre(0, 3, 0, 8, 15));
    EXPECT_THAT(Each(&LevelProgress::coinAmount), ElementsAre(50, 100, 0, 150, 200));
    EXPECT_THAT(Each(&LevelProgress::levelState), ElementsAre(progress, locked, progress, locked, locked));
}

TEST_F(LevelContent, TheFirstFillSortsAndDropsWhatCannotBePlayed)
{
    // Level 2 needs app 99.0, 3 has no questions, 4 loses its only question for want of answers
    // and 6 repeats the levelNum of 1. Order -1 puts 5 ahead of 1.
    Json document = SampleLevels({1, 1, 0, 1, 1, 1});
    document["levels"][1]["minVersion"] = "99.0";
    document["levels"][4]["order"] = -1;
    document["levels"][5]["levelNum"] = 1;
    document["questions_list"][2].erase("answers");

    Fill(document);

    EXPECT_THAT(Each(&LevelProgress::id), ElementsAre(5, 1));
    EXPECT_EQ(Level(0).levelState, LevelState::progress);
    EXPECT_EQ(record.version, 1);
}

TEST_F(LevelContent, AMergeKeepsProgressAndWhatIsNoLongerListed)
{
    Fill(SampleLevels({1, 2, 1}));
    Level(0).levelState = LevelState::done;
    Question(0).isDone = true;
    // Level 1 gains a question, which reopens it, level 2 loses one and level 3 is gone from the
    // list. Missing answers keep the old ones, whereas a missing title or image clears the field.
    Json newer = SampleLevels({2, 1});
    newer["levels"][0].erase("title_lang");
    newer["levels"][1]["levelNum"] = 40;
    newer["questions_list"][0].erase("answers");
    newer["questions_list"][0].erase("image");

    Merge(newer);

    using enum LevelState;
    EXPECT_THAT(Each(&LevelProgress::levelState), ElementsAre(progress, locked, locked));
    EXPECT_THAT(Each(&LevelProgress::levelNum), ElementsAre(1, 2, 3));
    EXPECT_EQ(Level(1).levels.size(), 2u);
    EXPECT_FALSE(Level(0).titleLang);
    EXPECT_TRUE(Question(0).isDone);
    EXPECT_EQ(Question(0).answers.ValueOr("en"), "PERU");
    EXPECT_EQ(Question(0).imageName, "");
    EXPECT_EQ(record.version, 2);
}

TEST_F(LevelContent, AMergeKeepsTilesOnlyForASolvedQuestionWithTheSameAnswers)
{
    Json document = SampleLevels({3});
    Fill(document);
    // Question 0 is unsolved and loses its tiles but not its lives, 1 keeps them, and 2 loses them
    // because its answer is no longer PERU.
    for (const QuestionRef& question : Level(0).levels)
        question->word = U"PERU";
    Question(0).lifeNum = 2;
    Question(1).isDone = Question(2).isDone = true;
    document["questions_list"][2]["answers"]["en"] = "CHILE";

    Merge(document);

    EXPECT_FALSE(Question(0).word);
    EXPECT_EQ(Question(0).lifeNum, 2);
    EXPECT_TRUE(Question(1).word);
    EXPECT_FALSE(Question(2).word);
}

TEST_F(LevelContent, AnEmptyLevelTakesAStepOfTheChainOnlyInAMerge)
{
    const Json document = SampleLevels({10, 0, 10});

    Fill(document);
    EXPECT_THAT(Each(&LevelProgress::coinAmount), ElementsAre(50, 100));
    // The empty level gets no entry, yet in a merge it uses up its 50 coins, so the next level
    // costs 150.
    Merge(document);
    EXPECT_THAT(Each(&LevelProgress::coinAmount), ElementsAre(50, 150));
}

TEST_F(LevelContent, WhatTheTreeLostComesBackFreshInItsPlaceAndNothingElseChanges)
{
    const Json document = SampleLevels({3, 2, 2});
    Fill(document);
    Question(1).isDone = true;
    Question(2).word = U"PE";
    Question(2).lifeNum = 2;
    Level(1).levelState = LevelState::done;
    for (const QuestionRef& question : Level(1).levels)
        question->isDone = true;
    // A restore must leave a half-laid word and spent lives alone, where a merge clears the word,
    // so the whole tree is compared as text.
    const std::string whole = Tree();
    Level(0).levels.erase(Level(0).levels.begin());
    Level(1).levels.pop_back();
    record.levelProgresses.pop_back();

    Restore(document);

    // The question that comes back in a finished level is unsolved, and opens it again.
    QuestionProgress& lost = *Level(1).levels.at(1);
    EXPECT_FALSE(lost.isDone);
    EXPECT_EQ(Level(1).levelState, LevelState::progress);
    lost.isDone = true;
    Level(1).levelState = LevelState::done;
    EXPECT_EQ(Tree(), whole);
}

TEST_F(LevelContent, ALostLevelComesBackOnlyWhenTheFirstInstalledAppCouldPlayIt)
{
    platform.device.info.appVersion = "1.33.0";
    Json document = SampleLevels({1, 1, 1});
    document["levels"][1]["minVersion"] = "1.32.0";
    document["levels"][2]["minVersion"] = "1.31.0";
    // Above the first installed version, a level that the tree lacks may have been held back for a newer app.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"1.31.0", {1, 3}}, {"1.32.0", {1, 2, 3}}, {"1.31", {1}}, {"none", {1}}};

    // Version 1.31 ranks below 1.31.0, so not even level 3 returns, and "none" is no version, so
    // nothing returns.
    for (const auto& [firstVersion, ids] : cases) {
        Fill(document);
        record.levelProgresses.resize(1);
        Restore(document, firstVersion);
        EXPECT_THAT(Each(&LevelProgress::id), ElementsAreArray(ids)) << firstVersion;
    }
}

TEST_F(LevelContent, ARefusalNamesTheKey)
{
    const Json faults = Json::parse(R"([
        ["/levels", {}], ["/levels/1/isVIP", 0], ["/levels/1/minVersion", "soon"],
        ["/questions_list/1/category", "1"], ["/questions_list/1/answers", {"en": 4}]
    ])");
    for (const Json& fault : faults) {
        const Json::json_pointer place(fault[0].get<std::string>());
        Json document = SampleLevels({1, 1});
        document[place] = fault[1];
        // The pointer's last part, such as minVersion, must appear in the message.
        EXPECT_THAT([&] { ReadLevelDocument(document); },
                    testing::ThrowsMessage<DocumentError>(testing::HasSubstr(place.back())));
    }
}

} // namespace
} // namespace pennaro
