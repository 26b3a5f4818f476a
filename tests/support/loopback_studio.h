#pragma once

#include "engine/resources/asset_files.h"
#include "platform/desktop/desktop_http.h"
#include "studio/studio.h"
#include "studio/studio_server.h"

#include <chrono>
#include <thread>

namespace pennaro {

/// The real server with the shipped content on a loopback port, and the real HTTP client that reaches it.
class LoopbackStudio {
public:
    explicit LoopbackStudio(const Clock& clock, const StudioServerLimits& limits = {},
                            const std::string& databaseFile = ":memory:")
        : studio({databaseFile, AssetFiles::FoldersOfThisProgram(), clock, "PE"}),
          server(studio, "127.0.0.1", StudioServer::kAnyPort, limits)
    {
    }

    /// Waits for the answer; the request's own time-out ends the wait.
    HttpResponse Exchange(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        client.Send(std::move(request), [&answer](HttpResponse response) { answer = std::move(response); });
        while (!answer) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            client.Poll();
        }
        return *answer;
    }

    Studio studio;
    StudioServer server;

private:
    CallQueue later;
    DesktopHttp client{"http://127.0.0.1:" + std::to_string(server.Port()), later};
};

} // namespace pennaro
