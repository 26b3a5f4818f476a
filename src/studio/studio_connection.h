#pragma once

#include "studio/connection_caps.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <memory>
#include <string>

namespace pennaro {

class HandlerPool;
class Studio;

/// One client's connection, for one request. The client has one deadline for its headers and one for its body, and
/// may pause for no longer than a game would, so that however it trickles its bytes in it holds only a socket.
class StudioConnection : public std::enable_shared_from_this<StudioConnection> {
public:
    StudioConnection(boost::asio::ip::tcp::socket socket, std::string sender, ConnectionCaps::Slot slot, Studio& studio,
                     HandlerPool& handlers);

    void Start();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using ErrorCode = boost::beast::error_code;

    void OnHeader(const ErrorCode& error);
    void SayContinue();
    void ReadBody();
    void OnBody(const ErrorCode& error);
    void Dispatch();
    void Refuse(const ErrorCode& error);
    void Reply(int status, std::string body = "");
    /// Reads until the client closes, so that the answer reaches it.
    void Drain();
    void Close();

    boost::beast::tcp_stream stream;
    std::string sender;
    ConnectionCaps::Slot slot;
    Studio& studio;
    HandlerPool& handlers;
    boost::beast::flat_buffer buffer;
    Parser parser;
    std::chrono::steady_clock::time_point bodyDeadline;
    std::size_t drained = 0;
    boost::beast::http::response<boost::beast::http::string_body> response;
};

} // namespace pennaro
