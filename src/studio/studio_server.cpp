#include "studio/studio_server.h"

#include "studio/connection_caps.h"
#include "studio/handler_pool.h"
#include "studio/studio_connection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include <thread>
#include <vector>

namespace pennaro {
namespace {

using boost::asio::ip::tcp;

/// Waiting on sockets takes little; the answers are made on the handlers' threads.
constexpr int kNetworkThreads = 2;
/// The files that the studio opens besides its connections: its store, its content, its log.
constexpr std::size_t kOtherFiles = 256;
/// How long the studio waits before accepting again, once it has run out of files.
constexpr auto kOutOfFilesPause = std::chrono::milliseconds(50);

/// As many as asked for, when the limit of open files allows them.
std::size_t MostConnections(std::size_t asked)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const std::size_t allowed = files.rlim_cur > kOtherFiles ? files.rlim_cur - kOtherFiles : 0;
    return std::min(asked, allowed);
}

} // namespace

class StudioServer::Network {
public:
    Network(Studio& studio, const std::string& address, int port, const StudioServerLimits& limits)
        : studio(studio), caps(limits.connectionsPerAddress, MostConnections(limits.connections)),
          handlers(limits.handlers, limits.waitingRequests)
    {
        boost::system::error_code error;
        const auto found = tcp::resolver(context).resolve(address, std::to_string(port), tcp::resolver::passive, error);
        if (!error && !found.empty())
            Listen(found.begin()->endpoint(), error);
        if (error || found.empty())
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}", address, port));
        Accept();
        for (int thread = 0; thread < kNetworkThreads; ++thread)
            threads.emplace_back([this] { context.run(); });
    }

    ~Network()
    {
        handlers.Stop();
        context.stop();
        threads.clear();
    }

    int Port() const { return acceptor.local_endpoint().port(); }

private:
    void Listen(const tcp::endpoint& endpoint, boost::system::error_code& error)
    {
        acceptor.open(endpoint.protocol(), error);
        // Only so that a restarted studio need not wait for the old one's connections; a second studio cannot share.
        if (!error)
            acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error)
            acceptor.bind(endpoint, error);
        if (!error)
            acceptor.listen(tcp::acceptor::max_listen_connections, error);
    }

    void Accept()
    {
        acceptor.async_accept(boost::asio::make_strand(context),
                              [this](const boost::system::error_code& error, tcp::socket socket) {
                                  if (error == boost::asio::error::operation_aborted)
                                      return;
                                  if (error)
                                      return PauseAndAccept();
                                  Admit(std::move(socket));
                                  Accept();
                              });
    }

    /// Out of files, or another passing fault: accepting again at once would only spin.
    void PauseAndAccept()
    {
        pause.expires_after(kOutOfFilesPause);
        pause.async_wait([this](const boost::system::error_code& error) {
            if (!error)
                Accept();
        });
    }

    /// Past an address's cap, or the studio's, the connection is closed unread.
    void Admit(tcp::socket socket)
    {
        boost::system::error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        if (error)
            return;
        std::string sender = remote.address().to_string();
        auto slot = caps.Take(sender);
        if (!slot)
            return;
        std::make_shared<StudioConnection>(std::move(socket), std::move(sender), std::move(*slot), studio, handlers)
            ->Start();
    }

    Studio& studio;
    // Before the context and the pool, whose connections give their slots back as they go.
    ConnectionCaps caps;
    boost::asio::io_context context{kNetworkThreads};
    HandlerPool handlers;
    tcp::acceptor acceptor{context};
    boost::asio::steady_timer pause{context};
    std::vector<std::jthread> threads;
};

StudioServer::StudioServer(Studio& studio, const std::string& address, int port, const StudioServerLimits& limits)
    : network(std::make_unique<Network>(studio, address, port, limits)), port(network->Port())
{
}

StudioServer::~StudioServer() = default;

} // namespace pennaro
