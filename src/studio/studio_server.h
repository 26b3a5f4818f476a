#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace pennaro {

class Studio;
struct HttpRequest;

/// Serves a studio over HTTP, on threads of its own, for as long as it lives.
class StudioServer {
public:
    static constexpr int kAnyPort = 0;

    /// Throws when it cannot listen there.
    StudioServer(Studio& studio, const std::string& address, int port);
    /// Lets the requests under way finish.
    ~StudioServer();

    int Port() const { return port; }

private:
    void AddRoutes();
    void Relay(const HttpRequest& request, const std::string& sender, httplib::Response& response);

    Studio& studio;
    std::unique_ptr<httplib::Server> server;
    int port;
    std::jthread listener;
};

} // namespace pennaro
