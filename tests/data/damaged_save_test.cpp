/*
 * Damages save files and checks what the next start rescues. PlayAndQuit produces one good save,
 * the helpers above the fixture turn its text into damaged variants, and the tests write a variant
 * over the main file, start the game again and look at the record in memory and at the files on
 * disk. Three paths matter: the main file, a second copy that supplies what the main one lacks,
 * and the place where a damaged file is set aside. Where the second copy is gone as well, lost
 * levels can come fresh from the content.
 */
#include "data/content_queries.h"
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
    // The level tree is stored as JSON text inside a string, so the new one goes in as a string
    // too and the readers below parse twice.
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

/// The saved file with its first database changed.
std::string WithDataBase(const std::string& saved, const std::function<void(Json&)>& damage)
{
    Json progress = Json::parse(Json::parse(saved)["level_data_base"].get<std::string>());
    damage(progress.at(0));
    return WithProgress(saved, progress.dump());
}

/// Each loses the solved question: the first four with its level or all levels, the last two alone.
std::vector<std::string> WithLostLevels(const std::string& saved)
{
    // The order counts: the test without a second copy expects the files at index 0 to 3 to be set
    // aside and those at 4 and 5 not.
    const std::function<void(Json&)> damages[] = {
        [](Json& dataBase) { dataBase.erase("levelProgresses"); },
        [](Json& dataBase) { dataBase["levelProgresses"] = Json::array(); },
        [](Json& dataBase) { dataBase["levelProgresses"] = Json::parse("[{}]"); },
        [](Json& dataBase) { dataBase["levelProgresses"][0]["levels"] = Json::array(); },
        [](Json& dataBase) { dataBase["levelProgresses"][0]["levels"][0] = nullptr; },
        [](Json& dataBase) { dataBase["levelProgresses"][0]["levels"].erase(0); },
    };
    std::vector<std::string> files;
    for (const auto& damage : damages)
        files.push_back(WithDataBase(saved, damage));
    return files;
}

std::size_t QuestionCount(const std::string& saved)
{
    const Json progress = Json::parse(Json::parse(saved)["level_data_base"].get<std::string>());
    std::size_t count = 0;
    for (const Json& level : progress[0]["levelProgresses"])
        count += level["levels"].size();
    return count;
}

std::size_t QuestionCount()
{
    std::size_t count = 0;
    for (const LevelRef& level : Utilities::GetCurrentDataBase()->levelProgresses)
        count += level->levels.size();
    return count;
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
        player.data.Write(kExtra, saved);
        player.data.Write(kMain, file);
        // Clears what an earlier round set aside, so that a file found after this round is its
        // own. For the renamed database none may appear, and reading a missing file gives an empty
        // text.
        std::remove((player.data.Path() + "/" + kAside).c_str());
        StartAgain();
        ExpectAllKept();
        player.Quit();

        EXPECT_EQ(player.data.Read(kAside), isSetAside ? file : "");
        EXPECT_THAT(player.data.Read(kExtra), HasSubstr("ROBIN"));
    }
}

TEST_F(DamagedSave, LevelsAndQuestionsThatTheTreeLostComeBackFromTheSecondCopyWithTheirProgress)
{
    const std::string saved = PlayAndQuit();
    const std::size_t questions = QuestionCount(saved);

    for (const std::string& file : WithLostLevels(saved)) {
        player.data.Write(kExtra, saved);
        player.data.Write(kMain, file);
        StartAgain();
        EXPECT_TRUE(player.Question("PERU").isDone) << file;
        // Here all six files are set aside, even the two that lost a single question, because the
        // second copy shows what is missing.
        EXPECT_EQ(QuestionCount(), questions);
        player.Quit();
        EXPECT_EQ(player.data.Read(kAside), file);
        EXPECT_EQ(QuestionCount(player.data.Read(kExtra)), questions);
    }
}

TEST_F(DamagedSave, WithoutASecondCopyTheLostLevelsComeFreshFromTheContent)
{
    const std::string saved = PlayAndQuit();
    const std::size_t questions = QuestionCount(saved);

    const std::vector<std::string> files = WithLostLevels(saved);
    for (std::size_t index = 0; index < files.size(); ++index) {
        player.data.Write(kMain, files[index]);
        std::remove((player.data.Path() + "/" + kExtra).c_str());
        std::remove((player.data.Path() + "/" + kAside).c_str());
        StartAgain();
        // Compares the number of questions only: they come back from the content without progress,
        // while the coins, which the damaged file still holds, stay.
        EXPECT_EQ(QuestionCount(), questions) << files[index];
        EXPECT_EQ(GameData::Instance().coins, 1234);
        player.Quit();
        EXPECT_EQ(QuestionCount(player.data.Read(kMain)), questions);
        // The load cannot tell a level that lost a question from one that never had it, so that file is not kept.
        EXPECT_EQ(player.data.Read(kAside), index < 4 ? files[index] : "");
    }
}

TEST_F(DamagedSave, AfterAnAppUpdateALostLevelComesBackButOneHeldBackForTheUpdateWaitsForNewContent)
{
    Json& content = player.content.Json()["General"];
    // Keeps level 4 out of the first game, whose app is older than 1.32.0.
    content["data_worldwide"]["levels"][3]["minVersion"] = "1.32.0";
    const std::string saved = PlayAndQuit();
    const auto levelIds = [] {
        std::vector<int> ids;
        for (const LevelRef& level : Utilities::GetCurrentDataBase()->levelProgresses)
            ids.push_back(level->id);
        return ids;
    };

    player.platform.device.info.appVersion = "1.32.0";
    player.data.Write(kMain, WithDataBase(saved, [](Json& dataBase) { dataBase["levelProgresses"].erase(0); }));
    std::remove((player.data.Path() + "/" + kExtra).c_str());
    StartAgain();
    // Level 1 returns and level 4 does not: the first installed version is below 1.32.0, so its
    // absence may be no loss.
    EXPECT_EQ(levelIds(), (std::vector{1, 2, 3}));
    player.Quit();

    Json& settings = content["generalData"];
    // Both versions must rise: the settings apply only when newer, and the level version announced
    // in dbInfo decides whether levels are fetched.
    for (Json* version : {&settings["generalDBVersion"], &settings["dbInfo"][0]["version"]})
        *version = version->get<int>() + 1;
    StartAgain();
    EXPECT_EQ(levelIds(), (std::vector{1, 2, 3, 4}));
}

TEST_F(DamagedSave, ASaveThatDoesNotKnowItsFirstVersionLetsInNothingHeldBackForAnUpdate)
{
    player.content.Json()["General"]["data_worldwide"]["levels"][3]["minVersion"] = "1.32.0";
    Json file = Json::parse(PlayAndQuit());
    file["game_first_version"] = "none";

    player.platform.device.info.appVersion = "1.32.0";
    player.data.Write(kMain, file.dump());
    // Without this the second copy could supply the first version.
    std::remove((player.data.Path() + "/" + kExtra).c_str());
    StartAgain();
    EXPECT_EQ(Utilities::GetCurrentDataBase()->levelProgresses.size(), 3u);
    // The same start records 1.32.0 as the first version. Judged by that value level 4 would have
    // been let in, so the restore must go by the "none" that was loaded.
    EXPECT_EQ(GameData::Instance().gameFirstVersion, "1.32.0");
}

TEST_F(DamagedSave, ACountOutOfRangeOrAnOverlongTextIsTakenFromTheSecondCopy)
{
    const std::string saved = PlayAndQuit();
    const std::pair<const char*, Json> damages[] = {
        {"coins", -1234}, {"user_name", std::string(1 << 20, 'N')}, {"user_name", "ROBIN THE NINETEENTH"}};

    // The third value shows that 20 characters are already too many for a name; the second has
    // 1,048,576.
    for (const auto& [key, value] : damages) {
        Json file = Json::parse(saved);
        file[key] = value;
        player.data.Write(kExtra, saved);
        player.data.Write(kMain, file.dump());
        StartAgain();
        ExpectAllKept();
        player.Quit();
        EXPECT_EQ(player.data.Read(kAside), file.dump());
        // The overlong name must not spread into the second copy when the game saves.
        EXPECT_EQ(player.data.Read(kExtra).find("NNNN"), std::string::npos);
    }

    Json file = Json::parse(saved);
    file["user_name"] = std::string(1 << 20, 'N');
    player.data.Write(kMain, file.dump());
    std::remove((player.data.Path() + "/" + kExtra).c_str());
    StartAgain();
    EXPECT_EQ(GameData::Instance().userName, "default");
}

/// Every way in which a value is damaged, each as the whole file that holds it.
class Damages {
public:
    explicit Damages(const std::string& saved) : saved(Json::parse(saved))
    {
        for (const auto& [key, value] : this->saved.items())
            DamageValue(key, value);
        // These two values are strings that hold JSON, so their insides are damaged apart from the
        // string as a whole.
        DamageRecords("level_data_base");
        DamageRecords("retention_notification_objects");
    }

    std::vector<std::pair<std::string, std::string>> files;

private:
    // A value yields four files, or five when it is a number above zero: coins 1234 also becomes
    // -1234.0. The wrong kind is an empty array for a string and the text x for anything else.
    void DamageValue(const std::string& key, const Json& value)
    {
        Add(key + " removed", [&](Json& file) { file.erase(key); });
        Add(key + " null", [&](Json& file) { file[key] = nullptr; });
        Add(key + " of the wrong kind", [&](Json& file) { file[key] = value.is_string() ? Json::array() : Json("x"); });
        Add(key + " huge", [&](Json& file) { file[key] = value.is_string() ? Json(kHugeText) : Json(1e300); });
        // Zero and the -1 of "none" stay what the game writes.
        if (value.is_number() && value > 0)
            Add(key + " negated", [&](Json& file) { file[key] = -value.get<double>(); });
    }

    /// Each object inside the nested value, at each depth, removed, null or replaced.
    void DamageRecords(const std::string& key)
    {
        const Json nested = Json::parse(saved[key].get<std::string>());
        // Four files for a record. The text "removed" is a marker that calls for Erase and is not
        // written; nine characters of the dump hold it with its quotes and cut the huge text short
        // in the name.
        for (const Json::json_pointer& place : RecordsIn(nested, Json::json_pointer()))
            for (const Json& replacement : {Json(), Json(7), Json(kHugeText), Json("removed")})
                Add(key + place.to_string() + " " + replacement.dump().substr(0, 9), [&](Json& file) {
                    Json damaged = nested;
                    if (replacement == "removed")
                        Erase(damaged, place);
                    else
                        damaged[place] = replacement;
                    file[key] = damaged.dump();
                });
    }

    // Walks the value depth first and returns pointers such as /0/levelProgresses/0/levels/0. The
    // root is left out, as it has no parent to erase it from and DamageValue covers the whole
    // value.
    static std::vector<Json::json_pointer> RecordsIn(const Json& value, const Json::json_pointer& place)
    {
        std::vector<Json::json_pointer> places;
        // A level may have no titles, so that lost map cannot be told from none.
        if (value.is_object() && !place.empty() && place.back() != "titleLang")
            places.push_back(place);
        if (value.is_structured())
            for (const auto& [name, item] : value.items())
                std::ranges::move(RecordsIn(item, place / name), std::back_inserter(places));
        return places;
    }

    static void Erase(Json& root, const Json::json_pointer& place)
    {
        // An array erases by number and an object by key, so the text of the last step is
        // converted for the former.
        Json& parent = root[place.parent_pointer()];
        if (parent.is_array())
            parent.erase(std::stoul(place.back()));
        else
            parent.erase(place.back());
    }

    // Runs the damage at once on a fresh copy, so the lambdas may capture their locals by
    // reference and faults do not add up.
    void Add(std::string name, const std::function<void(Json&)>& damage)
    {
        Json file = saved;
        damage(file);
        files.emplace_back(std::move(name), file.dump());
    }

    static inline const std::string kHugeText = std::string(1 << 16, '9');
    Json saved;
};

TEST_F(DamagedSave, NoDamageToAnyValueOrRecordLosesWhatTheSecondCopyHolds)
{
    const std::string saved = PlayAndQuit();
    player.Start();
    // Taken after an undamaged start, so that whatever a start itself changes is on both sides of
    // the comparison.
    const Json kept = GameData::Instance().Save();
    player.Kill();
    player.log.AllowErrors("");

    // The loop binds to a member of the temporary Damages, which keeps that object alive to the
    // end; going through a function that returns a reference might not.
    for (const auto& [name, file] : Damages(saved).files) {
        player.data.Write(kExtra, saved);
        player.data.Write(kMain, file);
        player.Start();
        EXPECT_EQ(GameData::Instance().Save(), kept) << name;
        player.Kill();
    }
}

TEST_F(DamagedSave, APipeInPlaceOfTheSaveIsSetAside)
{
    const std::string saved = PlayAndQuit();
    const std::string main = player.data.Path() + "/" + kMain;
    std::remove(main.c_str());
    ASSERT_EQ(mkfifo(main.c_str(), 0600), 0);
    player.log.AllowErrors("");

    // Opening a pipe for reading waits for a writer, so a load that opened it like a file would
    // hang here.
    StartAgain();

    ExpectAllKept();
    EXPECT_TRUE(player.log.Contains("not a regular file"));
    struct stat aside {};
    // stat looks at the pipe without opening it, and the type proves that it was moved and not
    // copied.
    EXPECT_EQ(stat((main + ".damaged").c_str(), &aside), 0);
    EXPECT_TRUE(S_ISFIFO(aside.st_mode));
}

} // namespace
} // namespace pennaro
