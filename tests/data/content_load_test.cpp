/*
 * Runs the start of the game's content against fake cloud services and an offline copy, and checks
 * which of the two the player ends up with. Load() runs a start function, lets the stage play on
 * and returns the words that the connected hooks wrote into heard, so the result shows the path
 * taken: ready alone, or a failure word first when the fixture had to call for the offline copy.
 * Tests change the fakes between two loads, and the content and settings of the first load are
 * still there for the second.
 */
#include "data/content/fire_base.h"
#include "data/content/fire_store_init.h"
#include "data/content/loader_hooks.h"
#include "data/content/offline_data.h"
#include "data/content_queries.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "sample_documents.h"
#include "support/platform_stage.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::ElementsAre;
using Call = FakeCloud::Call;

/// The cloud has three levels at version 5, the offline copy two at version 2; the fixture plays the loader.
class ContentLoad : public testing::Test, public PlatformStage, public Object {
protected:
    ContentLoad()
    {
        stage.log.AllowErrors("");
        Publish("generalData", SampleSettings(5, 5).dump());
        Publish("data_worldwide", SampleLevels({1, 1, 1}).dump());
        const Json collection{{"generalData", SampleSettings(2, 2)}, {"data_worldwide", SampleLevels({1, 1})}};
        stage.assets.Write("db.json", Json{{"General", collection}}.dump());

        LoaderHooks::contentReady.Connect(*this, [this] { heard += "ready"; });
        FallBackOn(LoaderHooks::settingsFaulted, "faulted ");
        FallBackOn(LoaderHooks::settingsCanceled, "canceled ");
        FallBackOn(LoaderHooks::levelsFailed, "levels ");
    }

    void FallBackOn(Signal<>& hook, std::string word)
    {
        // The hook only reports the failure. The receiver has to start the offline load, whose end
        // raises contentReady, hence "faulted ready" in that order. The word is captured by value
        // because the hook fires after this call has returned.
        hook.Connect(*this, [this, word] {
            heard += word;
            OfflineData::LoadCurrentDataBase();
        });
    }

    void Publish(const std::string& id, std::string text) { platform.http.Answer(id, {200, std::move(text)}); }

    /// What the loader hears after this start.
    std::string Load(const Action& start = FireBase::FireBaseInitilaize)
    {
        start();
        // Long enough for a request that hangs to be given up, as the settings test needs.
        Play(6);
        return std::exchange(heard, "");
    }

    static std::size_t LevelCount() { return Utilities::GetCurrentDataBase()->levelProgresses.size(); }

    void ExpectOfflineWithoutServices()
    {
        // No failure word comes first: the start goes to the offline copy by itself, and so does a
        // later Initialize.
        EXPECT_EQ(Load(), "ready");
        EXPECT_EQ(LevelCount(), 2u);
        EXPECT_EQ(Load(FireStoreInit::Initialize), "ready");
        EXPECT_FALSE(*FireBase::isFirebaseInit);
        EXPECT_TRUE(platform.crashes.keys.empty());
        EXPECT_TRUE(platform.http.requests.empty());
    }

    std::string heard;
};

TEST_F(ContentLoad, ComesFromTheCloudAndIsNotFetchedAgainUntilItsVersionGrows)
{
    EXPECT_EQ(Load(), "ready");
    EXPECT_EQ(LevelCount(), 3u);
    EXPECT_TRUE(*FireBase::isFirebaseInit && platform.analytics.enabled);
    EXPECT_EQ(platform.crashes.keys.size(), 4u);

    // A fourth level in the cloud goes unnoticed while the settings still announce version 5;
    // raising it to 6 brings the second fetch.
    Publish("data_worldwide", SampleLevels({1, 1, 1, 1}).dump());
    EXPECT_EQ(Load(FireStoreInit::Initialize), "ready");
    EXPECT_EQ(platform.http.RequestsTo("data_worldwide").size(), 1u);

    Publish("generalData", SampleSettings(6, 6).dump());
    EXPECT_EQ(Load(FireStoreInit::Initialize), "ready");
    EXPECT_EQ(LevelCount(), 4u);
    EXPECT_EQ(platform.cloud.timesOpened, 1);
}

TEST_F(ContentLoad, EveryFailureOfTheSettingsReadEndsInTheOfflineCopy)
{
    platform.http.Hang("generalData");
    EXPECT_EQ(Load(), "faulted ready");
    // Each answer arrives but is no settings document, so it ends in the same way as a request
    // that hangs.
    for (const char* nonsense : {"", "<html>", "[]", "{}"}) {
        Publish("generalData", nonsense);
        EXPECT_EQ(Load(FireStoreInit::Initialize), "faulted ready") << nonsense;
    }
    platform.cloud.cancelled = {"generalData"};
    EXPECT_EQ(Load(FireStoreInit::Initialize), "canceled ready");

    EXPECT_EQ(LevelCount(), 2u);
    EXPECT_TRUE(stage.log.Contains("\"generalDBVersion\" is missing"));
}

TEST_F(ContentLoad, LevelsThatFailedToArriveAreFetchedTheNextTime)
{
    Publish("data_worldwide", R"({"levels": []})");
    EXPECT_EQ(Load(), "levels ready");
    // The settings took hold although the levels did not. The next start therefore finds the
    // settings unchanged and must go by the level database's own version, 2 against 5, to fetch
    // again.
    EXPECT_EQ(FireStoreData::Instance().generalDBVersion, 5);
    EXPECT_EQ(LevelCount(), 2u);

    Publish("data_worldwide", SampleLevels({1, 1, 1}).dump());
    EXPECT_EQ(Load(FireStoreInit::Initialize), "ready");
    EXPECT_EQ(LevelCount(), 3u);
}

TEST_F(ContentLoad, AnOlderCopyLeavesNewerContentAlone)
{
    Load();
    platform.http.offline = true;

    EXPECT_EQ(Load(OfflineData::LoadCurrentDataBase), "ready");
    EXPECT_EQ(Utilities::GetCurrentDataBase()->version, 5);
    EXPECT_EQ(FireStoreData::Instance().generalDBVersion, 5);
}

TEST_F(ContentLoad, UpToDateLevelsTakeBackWhatTheyLostFromACopyOfTheirOwnVersionOnly)
{
    Load();
    // As the loader records it after the first load.
    GameData::Instance().gameFirstVersion = "1.31.0";
    std::vector<LevelRef>& levels = Utilities::GetCurrentDataBase()->levelProgresses;
    levels.erase(levels.begin());

    // The loader is not kept waiting for the copy.
    std::size_t levelsWhenReady = 0;
    LoaderHooks::contentReady.Connect(*this, [&levelsWhenReady] { levelsWhenReady = LevelCount(); });

    // An older copy may still list what the newer content dropped.
    EXPECT_EQ(Load(FireStoreInit::Initialize), "ready");
    EXPECT_EQ(LevelCount(), 2u);
    // The copy now carries version 5 like the tree, so level 1 returns, at the front and without a
    // second fetch.
    const Json collection{{"generalData", SampleSettings(5, 5)}, {"data_worldwide", SampleLevels({1, 1, 1})}};
    stage.assets.Write("db.json", Json{{"General", collection}}.dump());
    EXPECT_EQ(Load(FireStoreInit::Initialize), "ready");

    EXPECT_EQ(LevelCount(), 3u);
    // 2 at the moment of the signal and 3 afterwards: the restore runs after contentReady.
    EXPECT_EQ(levelsWhenReady, 2u);
    EXPECT_EQ(Utilities::GetCurrentDataBase()->levelProgresses.front()->id, 1);
    EXPECT_EQ(platform.http.RequestsTo("data_worldwide").size(), 1u);
}

TEST_F(ContentLoad, MissingServicesMeanTheOfflineCopyAlsoAfterAReset)
{
    platform.cloud.dependencies.content = "UnavailableDisabled";
    ExpectOfflineWithoutServices();
    EXPECT_THAT(platform.crashes.lines, ElementsAre(testing::HasSubstr("UnavailableDisabled")));
}

TEST_F(ContentLoad, AStartUpThatThrowsMeansTheOfflineCopy)
{
    platform.cloud.throwing = {Call::checkDependencies};
    ExpectOfflineWithoutServices();
}

TEST_F(ContentLoad, ADatabaseThatCannotOpenLeavesAnalyticsOn)
{
    // The dependency check passes and only the opening fails, so the services count as initialised
    // and one report is sent.
    platform.cloud.throwing = {Call::openDatabase};

    EXPECT_EQ(Load(), "ready");
    EXPECT_TRUE(*FireBase::isFirebaseInit);
    EXPECT_EQ(platform.crashes.reports.size(), 1u);
    EXPECT_EQ(Load(FireStoreInit::Initialize), "ready");
}

TEST_F(ContentLoad, ABrokenCopyIsRefusedWholeAndTheLoaderStillGoesOn)
{
    // The settings half is valid, yet version 0 shows that it was not applied without its levels.
    stage.assets.Write("db.json", Json{{"General", {{"generalData", SampleSettings(2, 2)}}}}.dump());

    EXPECT_EQ(Load(OfflineData::LoadCurrentDataBase), "ready");
    EXPECT_EQ(FireStoreData::Instance().generalDBVersion, 0);
    EXPECT_EQ(LevelCount(), 0u);
}

TEST_F(ContentLoad, TheShippedCopyLoadsToItsLastQuestion)
{
    stage.assets.Write("db.json", ShippedCopy().dump());
    const Json& shipped = ShippedCopy()["General"]["data_worldwide"];

    EXPECT_EQ(Load(OfflineData::LoadCurrentDataBase), "ready");
    EXPECT_EQ(LevelCount(), shipped["levels"].size());
    // Equality means that no shipped question was dropped on the way in.
    EXPECT_EQ(Utilities::GetStarsAmountToFinish(), std::ssize(shipped["questions_list"]));
}

TEST_F(ContentLoad, FeedbackReportsWhetherItWasWritten)
{
    std::vector<bool> outcomes;
    const auto send = [&] {
        FireStoreInit::WriteUserData("fr", "data_worldwide", "Merci", 1234,
                                     [&](bool written) { outcomes.push_back(written); });
        Play();
    };
    // Sent before the first load, when no database is open, so the outcome is false.
    send();
    Load();
    platform.http.Answer("WriteToUs", {500});
    send();
    platform.http.Answer("WriteToUs", {200});
    send();

    EXPECT_THAT(outcomes, ElementsAre(false, false, true));
    EXPECT_EQ(platform.http.RequestsTo("WriteToUs/1234").at(1).body,
              R"({"Language":"fr","Database":"data_worldwide","Text":"Merci"})");
}

} // namespace
} // namespace pennaro
