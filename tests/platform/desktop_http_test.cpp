#include "platform/desktop/desktop_http.h"

#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

namespace pennaro {
namespace {

using namespace std::chrono_literals;

HttpRequest ToStudio(std::string_view path)
{
    return {.url = std::string(kStudioAddress).append(path)};
}

class Client {
public:
    explicit Client(StudioRoute route) : http(std::move(route), later) {}

    HttpResponse Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        http.Send(std::move(request), [&answer](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer) << "answered before a later frame";
        for (; !answer; std::this_thread::sleep_for(1ms)) {
            later.Run();
            http.Poll();
        }
        return *answer;
    }

private:
    CallQueue later;
    DesktopHttp http;
};

class DesktopHttpTest : public testing::Test {
protected:
    void Listen()
    {
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    void TearDown() override { server.stop(); }

    httplib::Server server;
    std::jthread listener;
    std::string address;
};

TEST_F(DesktopHttpTest, WithTheStudioInsideNothingLeavesTheProcess)
{
    server.Get("/outside", [](const auto&, auto&) { ADD_FAILURE() << "a request reached the network"; });
    Listen();
    const TemporaryFolder folder;
    folder.Write("100% flag.png", "pixels");
    Client client([](const HttpRequest& request) {
        return request.url.ends_with("ping") ? HttpResponse{.status = 200} : throw std::runtime_error("broken");
    });

    EXPECT_TRUE(client.Fetch(ToStudio("ping")).Succeeded());
    EXPECT_EQ(client.Fetch(ToStudio("other")).error, "broken");
    EXPECT_TRUE(client.Fetch({.url = address + "/outside"}).IsNetworkError());
    EXPECT_EQ(client.Fetch({.url = "file://" + folder.Path() + "/100% flag.png"}).body, "pixels");
    EXPECT_TRUE(client.Fetch({.url = "file://" + folder.Path() + "/missing.png"}).IsNetworkError());
}

TEST_F(DesktopHttpTest, StudioAddressesGoToTheGivenServer)
{
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.body = request.get_header_value("Content-Type") + " " + request.body;
    });
    Listen();
    Client client(address);
    HttpRequest post = ToStudio("echo");
    post.method = HttpRequest::Method::post;
    post.contentType = "application/json";
    post.body = R"({"name":"Zoë"})";

    EXPECT_EQ(client.Fetch(post).body, R"(application/json {"name":"Zoë"})");
    EXPECT_EQ(client.Fetch(ToStudio("missing")).status, 404);
}

TEST_F(DesktopHttpTest, AHostileServerCausesOnlyNetworkErrors)
{
    std::promise<void> testIsOver;
    server.Get("/local-file", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    server.Get("/circle", [](const auto&, auto& response) { response.set_redirect("/circle"); });
    server.Get("/flood", [](const auto&, auto& response) { response.body.resize(CurlClient::kLargestAnswer + 1); });
    server.Get("/silence", [over = testIsOver.get_future().share()](const auto&, auto&) { over.wait(); });
    Listen();
    Client client(address);

    for (const char* path : {"/local-file", "/circle", "/flood", "/silence"})
        EXPECT_TRUE(client.Fetch({.url = address + path, .timeoutSeconds = 1}).IsNetworkError()) << path;
    testIsOver.set_value();
}

} // namespace
} // namespace pennaro
