#include "studio/studio_server.h"

#include "studio/studio.h"
#include "support/fakes/fake_clock.h"
#include "support/loopback_studio.h"
#include "support/player.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class StudioOnLoopback : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request)
    {
        request.url.insert(0, kStudioAddress);
        return loopback.Exchange(std::move(request));
    }

    HttpResponse Post(std::string body, std::string contentType = "application/json")
    {
        return Fetch(
            {.method = HttpRequest::Method::post, .contentType = std::move(contentType), .body = std::move(body)});
    }

    FakeClock clock;
    LoopbackStudio loopback{clock};
};

TEST_F(StudioOnLoopback, ServesTheBakedContentAndTheLeaderboards)
{
    EXPECT_EQ(Fetch({.url = "get_time"}).body, std::to_string(clock.now.unixSeconds));
    EXPECT_THAT(Fetch({.url = "documents/General/data_worldwide"}).body, HasSubstr("questions_list"));
    EXPECT_THAT(Fetch({.url = "images/flag_pe.jpg"}).body, StartsWith("\x89PNG"));
    EXPECT_THAT(Post(R"({"requests":[{"requestType":"getLeaderboardQuiz","type":"19","userId":"ana","id":"4"}]})").body,
                HasSubstr(R"("userResult":"-1")"));
}

TEST_F(StudioOnLoopback, TheGameStartsFromIt)
{
    Player player;
    player.platform.http.server = [this](HttpRequest request) {
        request.url.erase(0, kStudioAddress.size());
        return Fetch(std::move(request));
    };
    player.Launch();

    // The offline copy of a test has four levels.
    EXPECT_GT(GameData::Instance().levelsDataBase.at(0).levelProgresses.size(), 4);
    EXPECT_EQ(player.platform.analytics.Count("api_clock_fail_internet_success"), 0);
}

TEST_F(StudioOnLoopback, RefusesBadRequestsAndServesOn)
{
    EXPECT_EQ(Fetch({.url = "images/%2e%2e%2fart%2flogo.png"}).status, 404);
    EXPECT_EQ(Post("not JSON").status, 400);
    EXPECT_EQ(Post("--x--", "multipart/form-data; boundary=x").status, 400);
    EXPECT_EQ(Post(std::string(4 * Studio::kLargestBody, ' ')).status, 413);
    EXPECT_TRUE(Fetch({.url = "ping"}).Succeeded());
}

TEST_F(StudioOnLoopback, ASecondServerCannotShareThePort)
{
    EXPECT_THROW(StudioServer(loopback.studio, "127.0.0.1", loopback.server.Port()), std::runtime_error);
}

} // namespace
} // namespace pennaro
