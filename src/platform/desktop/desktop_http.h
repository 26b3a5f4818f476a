#pragma once

#include "platform/desktop/call_queue.h"
#include "platform/desktop/curl_client.h"

#include <optional>
#include <variant>

namespace pennaro {

using InProcessStudio = std::function<HttpResponse(const HttpRequest&)>;

/// The web address of a studio, or a function that answers in its place.
using StudioRoute = std::variant<std::string, InProcessStudio>;

/// Takes each address to where it is served. With the studio inside the process, nothing leaves the machine.
class DesktopHttp : public HttpClient {
public:
    DesktopHttp(StudioRoute route, CallQueue& later);

    void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;
    void Poll();
    bool IsBusy() const { return network && network->IsBusy(); }

private:
    HttpResponse AnswerLocally(const HttpRequest& request) const;

    StudioRoute studio;
    CallQueue& later;
    std::optional<CurlClient> network;
};

} // namespace pennaro
