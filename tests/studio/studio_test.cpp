#include "studio/studio.h"

#include "support/fakes/fake_clock.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace pennaro {
namespace {

const std::string kMessage = R"({"Language":"fr","Database":"data_worldwide","Text":"Bravo'); DROP TABLE feedback;"})";

class StudioRequests : public testing::Test {
protected:
    StudioRequests()
    {
        folder.Write("db.json", R"({"General":{"generalData":{"hintCost":50,"dbInfo":[]}}})");
        folder.Write("Images/flag_pe.png", "red, white, red");
        folder.Write("private.png", "not a question's picture");
    }

    HttpResponse Get(const std::string& path) { return studio.Answer({.url = std::string(kStudioAddress) + path}); }
    HttpResponse Post(const std::string& path, const std::string& body)
    {
        return studio.Answer(
            {.url = std::string(kStudioAddress) + path, .method = HttpRequest::Method::post, .body = body});
    }

    LogWatch log;
    TemporaryFolder folder;
    FakeClock clock;
    std::string databaseFile = folder.Path() + "/studio.sqlite";
    Studio studio{{.databaseFile = databaseFile, .assetFolders = {folder.Path()}, .clock = clock, .country = "PE"}};
};

TEST_F(StudioRequests, AnswersReadsWithoutOpeningItsDatabase)
{
    clock.now = {1'750'000'000, 7200};

    EXPECT_EQ(Get("get_time").body, "1750000000");
    EXPECT_EQ(Get("country?key=anything").body, "PE");
    EXPECT_TRUE(Get("ping").Succeeded());
    EXPECT_EQ(Get("images/flag_pe.jpg").body, "red, white, red");
    EXPECT_EQ(Get("documents/General/generalData").body, R"({"hintCost":50,"dbInfo":[]})");
    EXPECT_FALSE(std::filesystem::exists(databaseFile));
}

TEST_F(StudioRequests, KeepsTwoPlayersFeedbackOfTheSameSecondButNeverHandsItOut)
{
    EXPECT_TRUE(Post("documents/WriteToUs/17", R"({"Language":"en","Database":"x","Text":"Earlier"})").Succeeded());
    EXPECT_TRUE(Post("documents/WriteToUs/17", kMessage).Succeeded());

    EXPECT_EQ(Get("documents/WriteToUs/17").status, 404);
    SQLite::Database database(databaseFile);
    EXPECT_EQ(database.execAndGet("SELECT group_concat(sent_at || language || message, ' ') FROM feedback").getString(),
              "17enEarlier 17frBravo'); DROP TABLE feedback;");
}

TEST_F(StudioRequests, ServesNothingButItsPicturesAndDocuments)
{
    for (const char* path : {"", "db.json", "images/", "images/flag_xx.jpg", "images/../private.png",
                             "images/../db.json", "documents/General/data_europe", "documents/General/"})
        EXPECT_EQ(Get(path).status, 404) << path;
}

TEST_F(StudioRequests, RefusesBadPostsAndChangesNothing)
{
    const struct {
        std::string path;
        std::string body;
        int status;
    } cases[] = {
        {"documents/General/generalData", "{}", 404},
        {"documents/WriteToUs/soon", kMessage, 400},
        {"documents/WriteToUs/17", R"({"Language":"en","Database":"x","Text":7})", 400},
        {"documents/WriteToUs/17", kMessage + std::string(Studio::kLargestBody, ' '), 413},
        {"", "", 400},
        {"", R"({"requests":{}})", 400},
        {"", "{\"requests\":[\"\xff\"]}", 400},
        {"", std::string(30'000, '[') + std::string(30'000, ']'), 400},
    };
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(Post(path, body).status, status) << path << ' ' << body.substr(0, 60);
    EXPECT_FALSE(std::filesystem::exists(databaseFile));
}

TEST_F(StudioRequests, ADamagedDatabaseFailsOnlyWhatNeedsIt)
{
    folder.Write("studio.sqlite", std::string(4096, 'x'));
    log.AllowErrors("not a database");

    EXPECT_EQ(Post("documents/WriteToUs/17", kMessage).status, 500);
    EXPECT_TRUE(Get("get_time").Succeeded());
}

TEST_F(StudioRequests, AStoreThatFailsEveryWriteLogsOnlyTheFirstFailureForAWhile)
{
    folder.Write("studio.sqlite", std::string(4096, 'x'));
    log.AllowErrors("not a database");

    for (int message = 0; message < 100; ++message)
        EXPECT_EQ(Post(fmt::format("documents/WriteToUs/{}", message), kMessage).status, 500);
    EXPECT_EQ(log.Count("not a database"), 1u);
}

} // namespace
} // namespace pennaro
