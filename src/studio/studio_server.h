#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace pennaro {

class Studio;

struct StudioServerLimits {
    /// A few players may share an address, and a game has one request under way at a time.
    std::size_t connectionsPerAddress = 32;
    /// When the limit of open files allows as many.
    std::size_t connections = 16'384;
    /// Enough to keep the store's readers and its writer busy.
    std::size_t handlers = 32;
    /// A second's worth of requests at the studio's pace; a client turned away tries again.
    std::size_t waitingRequests = 1024;
};

/// Serves a studio over HTTP, on threads of its own, for as long as it lives. A few threads wait on every socket at
/// once, and hand each whole request to a bounded pool that answers it.
class StudioServer {
public:
    static constexpr int kAnyPort = 0;

    /// Throws when it cannot listen there.
    StudioServer(Studio& studio, const std::string& address, int port, const StudioServerLimits& limits = {});
    /// Lets the requests under way finish, and closes every connection.
    ~StudioServer();

    int Port() const { return port; }

private:
    class Network;

    std::unique_ptr<Network> network;
    int port;
};

} // namespace pennaro
