/*
 * Listens on a free loopback port, answers each HTTP request it reads with the same small JSON
 * body, then ends the connection. A Network accepts connections on its one thread and hands each
 * socket to an Exchange, which reads, answers and shuts down through a chain of handlers.
 */
#include "bare_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <thread>

namespace pennaro {
namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;
using boost::asio::ip::tcp;

struct Exchange : std::enable_shared_from_this<Exchange> {
    explicit Exchange(tcp::socket socket) : stream(std::move(socket)) {}

    void Start()
    {
        // The handler's shared pointer keeps this object alive until the read ends, along with the
        // buffer and request being filled. After an error nothing else holds it, and the socket
        // closes with it.
        http::async_read(stream, buffer, request, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error)
                self->Answer();
        });
    }

    void Answer()
    {
        response.body() = "[]";
        response.keep_alive(false);
        response.prepare_payload();
        http::async_write(stream, response, [self = shared_from_this()](beast::error_code, std::size_t) {
            beast::error_code ignored;
            self->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        });
    }

    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response{http::status::ok, 11};
};

} // namespace

class BareServer::Network {
public:
    Network()
    {
        acceptor.listen(tcp::acceptor::max_listen_connections);
        // Queued before the thread starts, because run returns at once when the context has no
        // work.
        Accept();
        thread = std::jthread([this] { context.run(); });
    }

    ~Network() { context.stop(); }

    void Accept()
    {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error)
                return;
            std::make_shared<Exchange>(std::move(socket))->Start();
            Accept();
        });
    }

    boost::asio::io_context context;
    tcp::acceptor acceptor{context, {boost::asio::ip::make_address("127.0.0.1"), 0}};
    // Declared last so that it is destroyed first: its destructor joins the thread, which uses the
    // context and acceptor above.
    std::jthread thread;
};

BareServer::BareServer() : network(std::make_unique<Network>()) {}

BareServer::~BareServer() = default;

int BareServer::Port() const
{
    return network->acceptor.local_endpoint().port();
}

} // namespace pennaro
