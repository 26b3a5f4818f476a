#include "studio/studio_server.h"

#include "engine/resources/asset_files.h"
#include "platform/desktop/desktop_http.h"
#include "studio/studio.h"
#include "support/fakes/fake_clock.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class StudioOnLoopback : public testing::Test {
protected:
    /// The request's own time-out ends the wait.
    HttpResponse Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        request.url.insert(0, kStudioAddress);
        client.Send(std::move(request), [&answer](HttpResponse response) { answer = std::move(response); });
        while (!answer) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            client.Poll();
        }
        return *answer;
    }

    HttpResponse Post(std::string body, std::string contentType = "application/json")
    {
        return Fetch(
            {.method = HttpRequest::Method::post, .contentType = std::move(contentType), .body = std::move(body)});
    }

    FakeClock clock;
    Studio studio{{.databaseFile = ":memory:", .assetFolders = AssetFiles::FoldersOfThisProgram(), .clock = clock}};
    StudioServer server{studio, "127.0.0.1", StudioServer::kAnyPort};
    CallQueue later;
    DesktopHttp client{"http://127.0.0.1:" + std::to_string(server.Port()), later};
};

TEST_F(StudioOnLoopback, ServesTheBakedContentAndTheLeaderboards)
{
    EXPECT_EQ(Fetch({.url = "get_time"}).body, std::to_string(clock.now.unixSeconds));
    EXPECT_THAT(Fetch({.url = "documents/General/data_worldwide"}).body, HasSubstr("questions_list"));
    EXPECT_THAT(Fetch({.url = "images/flag_pe.jpg"}).body, StartsWith("\x89PNG"));
    EXPECT_THAT(Post(R"({"requests":[{"requestType":"getLeaderboardQuiz","type":"19","userId":"ana","id":"4"}]})").body,
                HasSubstr(R"("userResult":"-1")"));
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
    EXPECT_THROW(StudioServer(studio, "127.0.0.1", server.Port()), std::runtime_error);
}

} // namespace
} // namespace pennaro
