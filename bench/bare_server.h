#pragma once

#include <memory>

namespace pennaro {

/// The least that answers HTTP on the same event-driven library as the studio, with the same caps on connections and
/// Beast's own limits on headers: a fixed body for any request, on one thread, with no deadlines. What it costs is what
/// the studio cannot cost less than.
class BareServer {
public:
    BareServer();
    ~BareServer();

    int Port() const;

private:
    class Network;
    std::unique_ptr<Network> network;
};

} // namespace pennaro
