/*
 * Runs a small HTTP server on a thread of its own. Accept takes a connection, Admit checks it
 * against the caps, and an Exchange reads one request, has the answer function fill the response,
 * writes it and ends. The handlers run on that one thread, so they need no locks among themselves.
 */
#include "support/loopback_web_server.h"

#include "studio/connection_caps.h"
#include "studio/studio_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <thread>

namespace pennaro {
namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;
using boost::asio::ip::tcp;

/// How long the server waits before accepting again, once it has run out of files.
constexpr auto kOutOfFilesPause = std::chrono::milliseconds(50);

// One connection, kept alive by the handler that is pending on it. When the last handler lets go,
// the socket closes and the slot goes back to the caps.
struct Exchange : std::enable_shared_from_this<Exchange> {
    Exchange(tcp::socket socket, ConnectionCaps::Slot slot, const LoopbackWebServer::Answer& answer)
        : stream(std::move(socket)), slot(std::move(slot)), answer(answer)
    {
    }

    void Start()
    {
        http::async_read(stream, buffer, request, [self = shared_from_this()](beast::error_code error, std::size_t) {
            // On a failed read nothing more is started, so the exchange ends here without a reply.
            if (!error)
                self->Reply();
        });
    }

    void Reply()
    {
        response.version(request.version());
        answer(request, response);
        // Set after the answer function has run, so that it cannot keep the connection open; the
        // payload headers must also wait until the body is final.
        response.keep_alive(false);
        response.prepare_payload();
        http::async_write(stream, response, [self = shared_from_this()](beast::error_code, std::size_t) {
            beast::error_code ignored;
            // Ends the sending side, so the client sees the end of the response. An error here
            // changes nothing, as the exchange is over either way.
            self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    beast::tcp_stream stream;
    ConnectionCaps::Slot slot;
    // Refers to the function that Network owns, which is declared before the context and so
    // outlives the exchanges held by it.
    const LoopbackWebServer::Answer& answer;
    beast::flat_buffer buffer;
    LoopbackWebServer::Request request;
    LoopbackWebServer::Response response{http::status::ok, 11};
};

} // namespace

class LoopbackWebServer::Network {
public:
    explicit Network(Answer answer) : answer(std::move(answer))
    {
        acceptor.listen(tcp::acceptor::max_listen_connections);
        // Queued before the thread starts, because run returns at once when the context has no
        // work.
        Accept();
        thread = std::jthread([this] { context.run(); });
    }

    // Makes run return; the thread member then joins as it is destroyed.
    ~Network() { context.stop(); }

    void Accept()
    {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            // The acceptor was closed or its wait cancelled, so accepting must not start again.
            if (error == boost::asio::error::operation_aborted)
                return;
            if (error)
                return PauseAndAccept();
            Admit(std::move(socket));
            Accept();
        });
    }

    /// Out of files: accepting again at once would only spin, and giving up would leave every later client unanswered.
    void PauseAndAccept()
    {
        pause.expires_after(kOutOfFilesPause);
        pause.async_wait([this](beast::error_code error) {
            if (!error)
                Accept();
        });
    }

    void Admit(tcp::socket socket)
    {
        beast::error_code error;
        const tcp::endpoint remote = socket.remote_endpoint(error);
        // The client has already gone, and there is no address to count it under.
        if (error)
            return;
        // Without a free slot the socket is destroyed on return, which closes the connection with
        // no response.
        if (auto slot = caps.Take(remote.address().to_string()))
            std::make_shared<Exchange>(std::move(socket), std::move(*slot), answer)->Start();
    }

    const Answer answer;
    // Before the context, whose connections give their slots back as they go.
    ConnectionCaps caps{StudioServerLimits{}.connectionsPerAddress, StudioServerLimits{}.connections};
    boost::asio::io_context context;
    // Port 0 lets the system pick a free one, which Port reads back.
    tcp::acceptor acceptor{context, {boost::asio::ip::make_address("127.0.0.1"), 0}};
    boost::asio::steady_timer pause{context};
    // Declared last so that it is destroyed, and joined, first, while all that its handlers use
    // still exists.
    std::jthread thread;
};

LoopbackWebServer::LoopbackWebServer(Answer answer) : network(std::make_unique<Network>(std::move(answer))) {}

LoopbackWebServer::~LoopbackWebServer() = default;

int LoopbackWebServer::Port() const
{
    return network->acceptor.local_endpoint().port();
}

} // namespace pennaro
