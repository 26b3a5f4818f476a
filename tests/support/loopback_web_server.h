#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <functional>
#include <memory>

namespace pennaro {

/// A web server on a loopback port, on one thread and with the studio's caps on connections, that answers each request
/// through one function and then closes the connection. It has Beast's own limits on headers, and no deadlines.
class LoopbackWebServer {
public:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;
    /// Called on the server's thread, one request at a time, with a response of status 200.
    using Answer = std::function<void(const Request&, Response&)>;

    explicit LoopbackWebServer(Answer answer);
    ~LoopbackWebServer();

    int Port() const;

private:
    class Network;
    std::unique_ptr<Network> network;
};

} // namespace pennaro
