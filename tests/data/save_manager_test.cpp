/*
 * Runs the save store against a temporary folder and a fake platform whose file operations can be
 * made to fail, then checks the files, the coins and the events that result. A Launch stands for
 * one run of the game, so two of them in a row on the same folder play a restart. A load tries the
 * main file, then the temporary one, then the extra copy. The values saved and loaded live in
 * GameData and FireStoreData, which every launch reaches through Instance(), while faults are
 * armed on the launch's own platform after the store has loaded.
 */
#include "data/save/save_manager.h"

#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/save/encryption.h"
#include "engine/markup/component_types.h"
#include "engine/scene/scene_stack.h"
#include "support/fakes/fake_platform.h"
#include "support/stage.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace pennaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kMain = "SaveFiles/game_data.json";
constexpr const char* kTemporary = "SaveFiles/game_data_new.json";
constexpr const char* kExtra = "internal/SaveFiles/game_data.json";
constexpr const char* kAside = "SaveFiles/game_data.json.damaged";
/// Each of a record's two files is written, renamed and its folder flushed, and the settings go first.
constexpr int kPlayerWrite = 7;
// A record takes two files of three operations each, so operations 1 to 6 save the settings, 7 is
// the first on the player's main file and 10 the first on the extra copy.
constexpr int kPlayerExtraWrite = 10;

/// One run of a game that is nothing but the save store.
class Launch : public Object {
public:
    explicit Launch(const TemporaryFolder& data, const std::string& attributes = "") : platform(data.Path())
    {
        ComponentTypes::Add<SaveManager>("SaveManager");
        // Connected before AddStore builds the store, because tests expect the events of loading
        // to be in the list once the constructor returns.
        SaveManager::loadedFromNewFile.Connect(*this, [this] { events.push_back("new file"); });
        SaveManager::loadedFromExtraFile.Connect(*this, [this] { events.push_back("extra file"); });
        SaveManager::filesNotFound.Connect(*this, [this] { events.push_back("not found"); });
        SaveManager::saveFailed.Connect(*this, [this](std::string reason) { events.push_back(reason); });
        AddStore(attributes);
    }

    void AddStore(const std::string& attributes = "") { stage.Build("<SaveManager " + attributes + "/>"); }

    void SaveCoins(int coins)
    {
        // Sets the shared value and saves it within the call; tests read the files right after
        // this returns.
        GameData::Instance().coins = coins;
        SaveManager::Instance->SaveData();
    }

    int Coins() const { return GameData::Instance().coins; }

    // Declared before the stage, so it is built first and still exists while the stage is
    // destroyed.
    FakePlatform platform;
    Stage stage;
    std::vector<std::string> events;
};

/// Leaves the settings out of the events that a test sees.
void GiveSettings(const TemporaryFolder& data)
{
    data.Write("SaveFiles/firestore_data.json", "{}");
}

TEST(SaveManager, AFirstLaunchIsQuietAndLeavingOrQuittingSaves)
{
    const TemporaryFolder data;
    {
        Launch first(data);
        // With no file at all nothing is reported. Once the settings file exists, the same lack of
        // player data counts as "not found", as the last case of the next test shows.
        EXPECT_THAT(first.events, IsEmpty());
        EXPECT_FALSE(first.stage.log.Contains(FireStoreData::Instance().ipLink));
        GameData::Instance().coins = 7;
        first.stage.engine.Leave(Absence::windowInactive);
        EXPECT_THAT(data.Read(kMain), HasSubstr(R"("coins":7,)"));
        // Set after the save made on leaving, so the 9 that the second launch reads can come from
        // the save on quitting alone.
        FireStoreData::Instance().hintCost = 9;
        first.stage.engine.Quit();
    }
    const Launch second(data);

    EXPECT_EQ(second.Coins(), 7);
    EXPECT_EQ(FireStoreData::Instance().hintCost, 9);
    EXPECT_EQ(data.Read(kExtra), data.Read(kMain));
}

TEST(SaveManager, LoadsTheFirstReadableFileOfTheChain)
{
    struct Case {
        std::string main, temporary, extra;
        int coins;
        std::vector<std::string> events;
    };
    // In the fourth case the main file breaks off and the temporary one holds a list instead of an
    // object, so both are passed over and the extra copy gives 3. The last case expects the
    // default of 100 right after a case that loaded 3, so nothing may carry over from one launch
    // to the next.
    const Case cases[] = {
        {R"({"coins":1})", R"({"coins":2})", R"({"coins":3})", 1, {}},
        {"", R"({"coins":2})", R"({"coins":3})", 2, {"new file"}},
        {"", "", R"({"coins":3})", 3, {"extra file"}},
        {R"({"coins":)", "[]", R"({"coins":3})", 3, {"extra file"}},
        {"", "", "", 100, {"not found"}},
    };
    for (const Case& files : cases) {
        const TemporaryFolder data;
        GiveSettings(data);
        // The second copy first: written later, it would be taken for the newer save.
        for (const auto& [name, text] :
             {std::pair(kExtra, files.extra), {kTemporary, files.temporary}, {kMain, files.main}})
            if (!text.empty())
                data.Write(name, text);

        const Launch launch(data);

        EXPECT_EQ(launch.Coins(), files.coins);
        EXPECT_EQ(launch.events, files.events);
    }
}

TEST(SaveManager, AnUnreadableValueComesFromTheSecondCopy)
{
    const TemporaryFolder data;
    data.Write(kExtra, R"({"coins":4,"level_data_base":[{"stars":40}]})");
    // The file as a whole parses, but a string stands where the list of levels belongs. Just that
    // value is taken from the extra copy, giving 40 stars, while the coins stay at the main file's
    // 5 and not the copy's 4.
    data.Write(kMain, R"({"coins":5,"level_data_base":"[{"})");

    const Launch launch(data);

    EXPECT_EQ(launch.Coins(), 5);
    EXPECT_EQ(GameData::Instance().levelsDataBase.at(0).stars, 40);
}

TEST(SaveManager, WhatCannotBeReadOutlivesTheNextSave)
{
    // The first text breaks off inside a key, so nothing of it is used and the coins are the
    // default 100. The second parses apart from one value, so its 5 coins count.
    const std::pair<const char*, int> cases[] = {{R"({"coins":5,"lev)", 100},
                                                 {R"({"coins":5,"level_data_base":"[{"})", 5}};
    for (const auto& [stored, coins] : cases) {
        const TemporaryFolder data;
        data.Write(kMain, stored);
        Launch launch(data);
        EXPECT_EQ(launch.Coins(), coins);

        // This save replaces the main file. What could not be read must be set aside first, byte
        // for byte, or the player's old data would be gone for good.
        launch.SaveCoins(6);

        EXPECT_EQ(data.Read(kAside), stored);
    }
}

/// Saves 2 coins over a file of 1 with a fault in the Nth file operation. False once N is past the last.
bool SurvivesFault(const char* file, const std::function<void(FakeFiles&)>& arm)
{
    const TemporaryFolder data;
    data.Write(file, R"({"coins":1})");
    bool struck = false;
    {
        Launch launch(data);
        launch.stage.log.AllowErrors("");
        // Armed after the launch has loaded, so operations are counted from the save and N means
        // the same step whichever file the run started from.
        arm(launch.platform.files);
        launch.SaveCoins(2);
        struck = launch.platform.files.HasStruck();
    }
    // A new run reads what the faulty one left behind, after the closing brace above has ended
    // that run.
    const int coins = Launch(data).Coins();
    // Without a fault just the new 2 will do. With one, the old 1 is fine as well, but the default
    // 100 would mean that both states were lost.
    EXPECT_TRUE(coins == 2 || (struck && coins == 1)) << coins << " coins, starting from " << file;
    return struck;
}

TEST(SaveManager, AFaultInAnyFileOperationLeavesTheOldStateOrTheNew)
{
    // For each starting file, N grows until the fault comes too late to strike. Each step is tried
    // with a death and with two error codes.
    for (const char* file : {kMain, kTemporary, kExtra}) {
        int nth = 1;
        for (; SurvivesFault(file, [&](FakeFiles& files) { files.DieAt(nth); }); ++nth)
            for (const int error : {ENOSPC, EACCES})
                SurvivesFault(file, [&](FakeFiles& files) { files.FailAt(nth, error); });
        // The loop ends at the first N that did not strike, so this proves that faults reached the
        // extra copy's operations, and that the loop did not stop early.
        EXPECT_GT(nth, kPlayerExtraWrite);
    }
}

TEST(SaveManager, ReportsEachKindOfFailureInItsOwnWords)
{
    struct Case {
        int operation, error;
        const char *event, *logged, *mainFile;
    };
    // A failure at operation 7 leaves 1 coin in the main file. At 10 the main file already holds
    // 2, and a failure at 1 hits the settings, which must not keep the player's data from being
    // saved.
    const Case cases[] = {
        {kPlayerWrite, ENOSPC, "Disk full: ", "Disk full while saving game_data: ", R"("coins":1,)"},
        {kPlayerWrite, EIO, "IOException: ", "IO Exception while saving game_data: ", R"("coins":1,)"},
        {kPlayerExtraWrite, EIO,
         "Extra Android save failed: ", "extra Android save file for game_data: ", R"("coins":2,)"},
        {1, EACCES, "", "An exception occurred while saving firestore_data", R"("coins":2,)"},
    };
    for (const Case& failure : cases) {
        const TemporaryFolder data;
        Launch launch(data);
        launch.stage.log.AllowErrors("");
        launch.SaveCoins(1);
        launch.platform.files.FailAt(failure.operation, failure.error);

        launch.SaveCoins(2);

        // Exactly one event is expected for each failure, so a single fault is not reported twice.
        EXPECT_THAT(launch.events, ElementsAre(StartsWith(failure.event)));
        EXPECT_TRUE(launch.stage.log.Contains(failure.logged)) << failure.logged;
        EXPECT_THAT(data.Read(kMain), HasSubstr(failure.mainFile));
        // A leftover temporary file would be offered to a later load whenever the main file cannot
        // be read.
        EXPECT_EQ(data.Read(kTemporary), "");
    }
}

TEST(SaveManager, EachCopyIsWrittenWhenTheOtherCannotBe)
{
    for (const int error : {ENOSPC, EACCES}) {
        const TemporaryFolder data;
        Launch launch(data);
        launch.stage.log.AllowErrors("");
        launch.SaveCoins(1);
        launch.platform.files.FailAt(kPlayerWrite, error);

        launch.SaveCoins(2);

        EXPECT_THAT(data.Read(kMain), HasSubstr(R"("coins":1,)"));
        EXPECT_THAT(data.Read(kExtra), HasSubstr(R"("coins":2,)")) << error;
        // One copy with the newest coins is enough to count as saved; that the other lags behind
        // is told apart by IsCopyBehind.
        EXPECT_FALSE(SaveManager::Instance->IsUnsaved());

        // The older main file would be the one loaded, so it is not left for the next pause.
        launch.stage.Wait(10);
        // The fault struck once, so a retry during the wait brings the main file up to date
        // without another call to SaveData.
        EXPECT_THAT(data.Read(kMain), HasSubstr(R"("coins":2,)"));
        EXPECT_FALSE(SaveManager::Instance->IsCopyBehind());
    }
}

TEST(SaveManager, TheNewerOfTwoGoodCopiesIsTheOneLoaded)
{
    struct Case {
        int failing;
        std::vector<std::string> events;
        bool isMainBehind;
    };
    // If the main file is behind, the load takes the extra copy and reports it. If the extra copy
    // is behind, the main file is loaded as usual, with no event and nothing set aside.
    const Case cases[] = {{kPlayerWrite, {"extra file"}, true}, {kPlayerExtraWrite, {}, false}};
    for (const Case& copy : cases) {
        const TemporaryFolder data;
        {
            // One copy cannot be written in the last save, nor in the one when the player quits.
            Launch launch(data);
            launch.stage.log.AllowErrors("");
            launch.SaveCoins(1);
            launch.platform.files.FailAt(copy.failing, EACCES);
            launch.SaveCoins(2);
            launch.platform.files.FailAt(copy.failing, EACCES);
            launch.stage.engine.Quit();
        }

        const Launch next(data);

        EXPECT_EQ(next.Coins(), 2) << copy.failing;
        EXPECT_EQ(next.events, copy.events);
        // The older main file is kept, in case a clock that was set back misled.
        if (copy.isMainBehind)
            EXPECT_THAT(data.Read(kAside), HasSubstr(R"("coins":1,)"));
        else
            EXPECT_EQ(data.Read(kAside), "");
    }
}

TEST(SaveManager, RemovedFoldersAndAFolderInAFilesPlaceDoNotStopTheSaves)
{
    const TemporaryFolder data;
    Launch launch(data);
    launch.SaveCoins(1);
    // Both folders vanish while the game runs, so the next save has to make them again.
    std::filesystem::remove_all(data.Path() + "/SaveFiles");
    std::filesystem::remove_all(data.Path() + "/internal");
    launch.SaveCoins(2);
    EXPECT_THAT(data.Read(kMain), HasSubstr(R"("coins":2,)"));
    EXPECT_THAT(data.Read(kExtra), HasSubstr(R"("coins":2,)"));

    std::filesystem::remove(data.Path() + "/" + kExtra);
    // Writing a file below the copy's own path makes a folder of that name, which no file can be
    // renamed onto. The save must move it aside with its contents instead of deleting it.
    data.Write(std::string(kExtra) + "/stray", "kept");
    launch.SaveCoins(3);

    EXPECT_THAT(data.Read(kExtra), HasSubstr(R"("coins":3,)"));
    EXPECT_EQ(data.Read(std::string(kExtra) + ".damaged/stray"), "kept");
    EXPECT_THAT(launch.events, IsEmpty());
}

TEST(SaveManager, WhileNothingCanBeSavedItTriesAgainUntilItCan)
{
    for (const int error : {ENOSPC, EACCES}) {
        const TemporaryFolder data;
        Launch launch(data);
        launch.stage.log.AllowErrors("");
        std::vector<bool> changes;
        SaveManager::unsavedChanged.Connect(launch, [&](bool isUnsaved) { changes.push_back(isUnsaved); });
        // Fails every operation until Mend, unlike FailAt, which picks out one.
        launch.platform.files.Break(error);

        launch.SaveCoins(2);
        // Over this wait and the next, between 5 and 39 events may come in.
        launch.stage.Wait(120);
        EXPECT_TRUE(SaveManager::Instance->IsUnsaved());
        EXPECT_EQ(data.Read(kMain), "");
        launch.platform.files.Mend();
        launch.stage.Wait(60);

        EXPECT_FALSE(SaveManager::Instance->IsUnsaved());
        // The signal marks a change of state: once when saving starts to fail and once when it
        // works again, not at each failed retry.
        EXPECT_THAT(changes, ElementsAre(true, false));
        EXPECT_THAT(data.Read(kMain), HasSubstr(R"("coins":2,)"));
        EXPECT_THAT(data.Read(kExtra), HasSubstr(R"("coins":2,)"));
        // A disk that stays broken is asked again, but not every frame.
        EXPECT_THAT(launch.events.size(), testing::AllOf(testing::Gt(4u), testing::Lt(40u)));
    }
}

TEST(SaveManager, TheBase64OptionEncodesTheSameText)
{
    const TemporaryFolder plain, encoded;
    // Each of these launches ends with its statement, so the two stores never exist side by side.
    Launch(plain).SaveCoins(3);
    Launch(encoded, R"(enableEncryption="true")").SaveCoins(3);

    EXPECT_EQ(encoded.Read(kMain), Utilities::EncryptData(plain.Read(kMain)));
    EXPECT_EQ(Launch(encoded, R"(enableEncryption="true")").Coins(), 3);
}

TEST(SaveManager, ASecondStoreGivesWayToTheFirst)
{
    const TemporaryFolder data;
    Launch launch(data);
    const Handle<SaveManager> first = SaveManager::Instance;

    launch.AddStore();
    launch.SaveCoins(4);

    EXPECT_EQ(SaveManager::Instance.Get(), first.Get());
    // The second store's node is gone from the scene, and the first store is not counted among the
    // scene's children either.
    EXPECT_EQ(launch.stage.engine.Scenes().Scene().ChildCount(), 0);
    EXPECT_THAT(data.Read(kMain), HasSubstr(R"("coins":4,)"));
}

} // namespace
} // namespace pennaro
