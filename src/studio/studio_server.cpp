#include "studio/studio_server.h"

#include "studio/http_status.h"
#include "studio/studio.h"

#include <fmt/core.h>
#include <httplib.h>

namespace pennaro {
namespace {

// A game sends its whole request at once and gives up on an answer after 10 seconds, so a client that pauses longer
// than this is not a game, and would only hold one of the threads.
constexpr int kReadTimeoutSeconds = 2;
constexpr int kWriteTimeoutSeconds = 5;
/// Enough to serve honest players beside dozens of clients that trickle their headers in until the time-out.
constexpr std::size_t kThreads = 64;

std::string StudioAddressOf(const httplib::Request& request)
{
    return std::string(kStudioAddress).append(request.path, 1);
}

/// The library's default would let a second studio share the port, and take half of the players.
void ReuseAddressOnly(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int Bind(httplib::Server& server, const std::string& address, int port)
{
    socket_t listening = INVALID_SOCKET;
    server.set_socket_options([&listening](socket_t socket) {
        ReuseAddressOnly(socket);
        listening = socket;
    });
    int bound = 0;
    if (port == StudioServer::kAnyPort)
        bound = server.bind_to_any_port(address);
    else if (server.bind_to_port(address, port))
        bound = port;
    if (bound <= 0)
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", address, port));
    // The library waits for no more than five connections; the others would try again only a second later.
    listen(listening, SOMAXCONN);
    server.set_socket_options(ReuseAddressOnly);
    return bound;
}

/// Keeps no more than the studio needs to see that a body is too large; the library has no limit for a chunked one.
bool ReadBody(const httplib::ContentReader& reader, std::string& body)
{
    return reader([&body](const char* bytes, std::size_t count) {
        if (body.size() <= Studio::kLargestBody)
            body.append(bytes, count);
        return true;
    });
}

} // namespace

StudioServer::StudioServer(Studio& studio, const std::string& address, int port)
    : studio(studio), server(std::make_unique<httplib::Server>()), port(Bind(*server, address, port))
{
    // An idle connection would hold one of the threads, and delay the stop.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(kReadTimeoutSeconds);
    server->set_read_timeout(kReadTimeoutSeconds);
    server->set_write_timeout(kWriteTimeoutSeconds);
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    AddRoutes();
    listener = std::jthread([this] { server->listen_after_bind(); });
    // A stop that came before this would be missed.
    while (!server->is_running())
        std::this_thread::yield();
}

StudioServer::~StudioServer()
{
    server->stop();
}

void StudioServer::AddRoutes()
{
    server->Get("/.*", [this](const httplib::Request& request, httplib::Response& response) {
        Relay({.url = StudioAddressOf(request)}, request.remote_addr, response);
    });
    server->Post("/.*", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        HttpRequest post{.url = StudioAddressOf(request), .method = HttpRequest::Method::post};
        if (!request.is_multipart_form_data() && ReadBody(reader, post.body))
            Relay(post, request.remote_addr, response);
        else
            response.status = HttpStatus::kBadRequest;
    });
}

void StudioServer::Relay(const HttpRequest& request, const std::string& sender, httplib::Response& response)
{
    HttpResponse answer = studio.Answer(request, sender);
    response.status = answer.status;
    response.body = std::move(answer.body);
}

} // namespace pennaro
