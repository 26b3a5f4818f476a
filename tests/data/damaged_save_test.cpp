#include "support/quiz_player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace pennaro {
namespace {

using testing::HasSubstr;

constexpr const char* kMain = "SaveFiles/game_data.json";
constexpr const char* kExtra = "internal/SaveFiles/game_data.json";
constexpr const char* kAside = "SaveFiles/game_data.json.damaged";

/// The saved file with its level tree replaced.
std::string WithProgress(const std::string& saved, const std::string& progress)
{
    Json file = Json::parse(saved);
    file["level_data_base"] = progress;
    return file.dump();
}

/// The saved file with every database renamed to one that the game does not know.
std::string WithUnknownDataBase(const std::string& saved)
{
    Json progress = Json::parse(Json::parse(saved)["level_data_base"].get<std::string>());
    for (Json& dataBase : progress)
        dataBase["dataBase"] = 99;
    return WithProgress(saved, progress.dump());
}

class DamagedSave : public testing::Test {
protected:
    /// Coins, a name and a solved question, saved in both copies.
    std::string PlayAndQuit()
    {
        player.Launch([](GameData& record, LevelsDataBase&) {
            record.coins = 1234;
            record.userName = "ROBIN";
        });
        player.OpenQuestion("PERU");
        player.Solve();
        player.Wait(8s);
        player.Quit();
        return player.data.Read(kMain);
    }

    /// A terms page in the way would keep the menu from coming.
    void StartAgain()
    {
        player.Start();
        player.WaitForMenu();
    }

    void ExpectAllKept()
    {
        EXPECT_EQ(GameData::Instance().coins, 1234);
        EXPECT_EQ(GameData::Instance().userName, "ROBIN");
        EXPECT_TRUE(player.Question("PERU").isDone);
    }

    QuizPlayer player;
};

TEST_F(DamagedSave, AWholeFileThatLacksKeysTakesThemFromTheSecondCopy)
{
    const std::string saved = PlayAndQuit();
    Json withoutProgress = Json::parse(saved);
    withoutProgress.erase("level_data_base");
    // A database that the game does not know is renamed to the current one, so its progress is kept in place.
    const std::pair<std::string, bool> damaged[] = {{"{}", true},
                                                    {withoutProgress.dump(), true},
                                                    {WithProgress(saved, "[]"), true},
                                                    {WithProgress(saved, "null"), true},
                                                    {WithUnknownDataBase(saved), false}};

    for (const auto& [file, isSetAside] : damaged) {
        player.data.Write(kMain, file);
        player.data.Write(kExtra, saved);
        std::remove((player.data.Path() + "/" + kAside).c_str());
        StartAgain();
        ExpectAllKept();
        player.Quit();

        EXPECT_EQ(player.data.Read(kAside), isSetAside ? file : "");
        EXPECT_THAT(player.data.Read(kExtra), HasSubstr("ROBIN"));
    }
}

TEST_F(DamagedSave, APipeInPlaceOfTheSaveIsSetAside)
{
    const std::string saved = PlayAndQuit();
    const std::string main = player.data.Path() + "/" + kMain;
    std::remove(main.c_str());
    ASSERT_EQ(mkfifo(main.c_str(), 0600), 0);
    player.log.AllowErrors("");

    StartAgain();

    ExpectAllKept();
    EXPECT_TRUE(player.log.Contains("not a regular file"));
    struct stat aside {};
    EXPECT_EQ(stat((main + ".damaged").c_str(), &aside), 0);
    EXPECT_TRUE(S_ISFIFO(aside.st_mode));
}

} // namespace
} // namespace pennaro
