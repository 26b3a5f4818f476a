#pragma once

#include "platform/http_client.h"

#include <optional>
#include <vector>

namespace pennaro {

/// Answers each request in the next Poll, as things stand then. File addresses are really read, offline too.
class FakeHttp : public HttpClient {
public:
    using Server = std::function<HttpResponse(const HttpRequest&)>;

    std::vector<HttpRequest> requests;
    /// Answers what is not scripted; without one, that gets a 404.
    Server server;
    bool offline = false;

    /// Scripts every address that contains this part; the latest script that fits wins.
    void Answer(std::string part, HttpResponse response);
    void Serve(std::string part, Server answer);
    /// No answer until the request times out, or a later script or Unscript frees it.
    void Hang(std::string part = "");
    void Unscript(std::string_view part = "");

    std::vector<HttpRequest> RequestsTo(std::string_view part) const;

    void DropWaiting() { waiting.clear(); }
    void Poll(float seconds);
    bool IsBusy() const { return !waiting.empty(); }
    void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;

private:
    struct Script {
        std::string part;
        /// Empty for one that hangs.
        Server answer;
    };

    struct Waiting {
        HttpRequest request;
        std::function<void(HttpResponse)> onDone;
        float seconds = 0;
    };

    std::optional<HttpResponse> Respond(const Waiting& entry) const;

    std::vector<Script> scripts;
    std::vector<Waiting> waiting;
};

} // namespace pennaro
