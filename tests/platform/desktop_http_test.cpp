/*
 * Checks DesktopHttp from the outside, by sending requests and looking at the answers that come
 * back. The Client helper turns the callback interface into a blocking call by running the queue
 * and the poll that a game loop would run between frames. The Server helper answers on the
 * loopback address, so redirects, oversized bodies and silence go through a real transfer. How a
 * studio address is answered depends on the route given to the client: a function in the first
 * test, a server address in the others.
 */
#include "platform/desktop/desktop_http.h"

#include "support/loopback_web_server.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <thread>

namespace pennaro {
namespace {

namespace http = boost::beast::http;
using namespace std::chrono_literals;
using Routes = std::map<std::string, LoopbackWebServer::Answer>;

HttpRequest ToStudio(std::string_view path)
{
    return {.url = std::string(kStudioAddress).append(path)};
}

class Client {
public:
    explicit Client(StudioRoute route) : http(std::move(route), later) {}

    // Has no time limit of its own: the loop ends once the callback has run, so a request that is
    // never answered hangs the test.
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
    // Declared before http, which is built with it and has to be destroyed first.
    CallQueue later;
    DesktopHttp http;
};

/// A server that answers each path as the test says, and every other with 404.
class Server {
public:
    explicit Server(Routes routes)
        : routes(std::move(routes)), server([this](const auto& request, auto& response) { Answer(request, response); })
    {
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(server.Port()); }

private:
    void Answer(const LoopbackWebServer::Request& request, LoopbackWebServer::Response& response) const
    {
        // The target includes the query string, so "/echo?x=1" would not match "/echo".
        const auto route = routes.find(std::string(request.target()));
        if (route == routes.end())
            return response.result(http::status::not_found);
        route->second(request, response);
    }

    // Declared before server, so the table is complete before the first request and outlives the
    // last.
    const Routes routes;
    LoopbackWebServer server;
};

void Redirect(LoopbackWebServer::Response& response, const char* to)
{
    response.result(http::status::found);
    response.set(http::field::location, to);
}

TEST(DesktopHttp, WithTheStudioInsideNothingLeavesTheProcess)
{
    const Server server({{"/outside", [](const auto&, auto&) { ADD_FAILURE() << "a request reached the network"; }}});
    const std::string address = server.Address();
    const TemporaryFolder folder;
    // The percent sign and the space go into the file address unescaped, so the path has to be
    // taken as it stands, not decoded.
    folder.Write("100% flag.png", "pixels");
    Client client([](const HttpRequest& request) {
        // A throw may be one branch of a conditional, whose type is then that of the other branch.
        return request.url.ends_with("ping") ? HttpResponse{.status = 200} : throw std::runtime_error("broken");
    });

    EXPECT_TRUE(client.Fetch(ToStudio("ping")).Succeeded());
    EXPECT_EQ(client.Fetch(ToStudio("other")).error, "broken");
    EXPECT_TRUE(client.Fetch({.url = address + "/outside"}).IsNetworkError());
    EXPECT_EQ(client.Fetch({.url = "file://" + folder.Path() + "/100% flag.png"}).body, "pixels");
    EXPECT_TRUE(client.Fetch({.url = "file://" + folder.Path() + "/missing.png"}).IsNetworkError());
}

TEST(DesktopHttp, StudioAddressesGoToTheGivenServer)
{
    const Server server({{"/echo", [](const auto& request, auto& response) {
                              response.body() = std::string(request[http::field::content_type]) + " " + request.body();
                          }}});
    Client client(server.Address());
    HttpRequest post = ToStudio("echo");
    post.method = HttpRequest::Method::post;
    post.contentType = "application/json";
    // The ë takes two bytes in UTF-8, so a length counted in characters would cut the body short.
    post.body = R"({"name":"Zoë"})";

    EXPECT_EQ(client.Fetch(post).body, R"(application/json {"name":"Zoë"})");
    EXPECT_EQ(client.Fetch(ToStudio("missing")).status, 404);
}

// The flood is one byte over the limit, and the silence is ended by the one-second timeout.
TEST(DesktopHttp, AHostileServerCausesOnlyNetworkErrors)
{
    std::promise<void> testIsOver;
    const Server server({
        {"/local-file", [](const auto&, auto& response) { Redirect(response, "file:///etc/passwd"); }},
        {"/circle", [](const auto&, auto& response) { Redirect(response, "/circle"); }},
        {"/flood", [](const auto&, auto& response) { response.body().resize(CurlClient::kLargestAnswer + 1); }},
        {"/silence", [over = testIsOver.get_future().share()](const auto&, auto&) { over.wait(); }},
    });
    const std::string address = server.Address();
    Client client(address);

    for (const char* path : {"/local-file", "/circle", "/flood", "/silence"})
        EXPECT_TRUE(client.Fetch({.url = address + path, .timeoutSeconds = 1}).IsNetworkError()) << path;
    // Lets the handler of /silence return, which would otherwise still be blocked when the server
    // is destroyed.
    testIsOver.set_value();
}

} // namespace
} // namespace pennaro
