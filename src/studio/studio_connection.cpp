#include "studio/studio_connection.h"

#include "studio/handler_pool.h"
#include "studio/http_status.h"
#include "studio/studio.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>

namespace pennaro {
namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;
using std::chrono::steady_clock;

/// A game sends its whole request at once, so a client that takes longer is not a game.
constexpr auto kHeaderTime = std::chrono::seconds(2);
/// Even a slow network brings the largest body in this time, and a game gives up on an answer after as long.
constexpr auto kBodyTime = std::chrono::seconds(10);
/// The longest that a game pauses while it sends.
constexpr auto kLongestPause = std::chrono::seconds(2);
constexpr auto kWriteTime = std::chrono::seconds(5);
/// How long the rest of a refused request is read and dropped after the answer: closing on unread bytes would reset
/// the connection, and the client might lose the answer.
constexpr auto kLinger = std::chrono::seconds(1);
/// What is read and dropped at most, so that a flood ends at once.
constexpr std::size_t kLargestLinger = std::size_t{1024} * 1024;
/// A game's headers take a few hundred bytes.
constexpr std::uint32_t kLargestHeaders = 8 * 1024;
/// What a read may hold beside what the parser has taken; more than the headers, so that their limit is met first.
constexpr std::size_t kLargestRead = 2 * kLargestHeaders;

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    const char lower = static_cast<char>(digit | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// The path of a request's target, its escapes decoded and its query left out.
std::string PathOf(boost::beast::string_view requested)
{
    std::string_view target(requested.data(), requested.size());
    target = target.substr(0, target.find('?'));
    std::string path;
    for (std::size_t index = 0; index < target.size(); ++index) {
        const int high = target[index] == '%' && index + 2 < target.size() ? HexDigit(target[index + 1]) : -1;
        const int low = high >= 0 ? HexDigit(target[index + 2]) : -1;
        if (low < 0) {
            path += target[index];
            continue;
        }
        path += static_cast<char>(high * 16 + low);
        index += 2;
    }
    return path;
}

bool IsForm(const http::request<http::string_body>& request)
{
    return beast::iequals(request[http::field::content_type].substr(0, 19), "multipart/form-data");
}

} // namespace

StudioConnection::StudioConnection(boost::asio::ip::tcp::socket socket, std::string sender, ConnectionCaps::Slot slot,
                                   Studio& studio, HandlerPool& handlers)
    : stream(std::move(socket)), sender(std::move(sender)), slot(std::move(slot)), studio(studio), handlers(handlers),
      buffer(kLargestRead)
{
    parser.header_limit(kLargestHeaders);
    // The studio's own limit, so that a larger body is refused before it is all read.
    parser.body_limit(Studio::kLargestBody);
}

void StudioConnection::Start()
{
    stream.expires_after(kHeaderTime);
    http::async_read_header(stream, buffer, parser, [self = shared_from_this()](const ErrorCode& error, std::size_t) {
        self->OnHeader(error);
    });
}

void StudioConnection::OnHeader(const ErrorCode& error)
{
    if (error)
        return Refuse(error);
    bodyDeadline = steady_clock::now() + kBodyTime;
    if (parser.is_done())
        return Dispatch();
    if (beast::iequals(parser.get()[http::field::expect], "100-continue"))
        return SayContinue();
    ReadBody();
}

void StudioConnection::SayContinue()
{
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    stream.expires_at(bodyDeadline);
    boost::asio::async_write(stream, boost::asio::buffer(kContinue.data(), kContinue.size()),
                             [self = shared_from_this()](const ErrorCode& error, std::size_t) {
                                 if (error)
                                     return self->Refuse(error);
                                 self->ReadBody();
                             });
}

void StudioConnection::ReadBody()
{
    stream.expires_at(std::min(bodyDeadline, steady_clock::now() + kLongestPause));
    http::async_read_some(stream, buffer, parser,
                          [self = shared_from_this()](const ErrorCode& error, std::size_t) { self->OnBody(error); });
}

void StudioConnection::OnBody(const ErrorCode& error)
{
    if (error)
        return Refuse(error);
    if (parser.is_done())
        return Dispatch();
    ReadBody();
}

void StudioConnection::Dispatch()
{
    http::request<http::string_body>& request = parser.get();
    HttpRequest relayed{.url = std::string(kStudioAddress).append(PathOf(request.target()), 1)};
    if (request.method() == http::verb::post) {
        if (IsForm(request))
            return Reply(HttpStatus::kBadRequest);
        relayed.method = HttpRequest::Method::post;
        relayed.body = std::move(request.body());
    } else if (request.method() != http::verb::get) {
        return Reply(HttpStatus::kNotFound);
    }
    const bool taken = handlers.TryRun([self = shared_from_this(), relayed = std::move(relayed)] {
        HttpResponse answer = self->studio.Answer(relayed, self->sender);
        boost::asio::post(self->stream.get_executor(), [self, answer = std::move(answer)]() mutable {
            self->Reply(answer.status, std::move(answer.body));
        });
    });
    if (!taken)
        Reply(HttpStatus::kUnavailable);
}

void StudioConnection::Refuse(const ErrorCode& error)
{
    if (error == http::error::body_limit)
        return Reply(HttpStatus::kTooLarge);
    if (error == http::error::header_limit)
        return Reply(HttpStatus::kHeadersTooLarge);
    // A client that went away or paused too long has nobody to tell.
    if (error.category() != http::make_error_code(http::error::bad_method).category() ||
        error == http::error::end_of_stream || error == http::error::partial_message)
        return Close();
    Reply(HttpStatus::kBadRequest);
}

void StudioConnection::Reply(int status, std::string body)
{
    response.result(static_cast<unsigned>(status));
    response.keep_alive(false);
    response.body() = std::move(body);
    response.prepare_payload();
    stream.expires_after(kWriteTime);
    http::async_write(stream, response, [self = shared_from_this()](const ErrorCode& error, std::size_t) {
        if (error)
            return self->Close();
        ErrorCode ignored;
        self->stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
        self->buffer.consume(self->buffer.size());
        self->stream.expires_after(kLinger);
        self->Drain();
    });
}

void StudioConnection::Drain()
{
    stream.async_read_some(buffer.prepare(kLargestRead),
                           [self = shared_from_this()](const ErrorCode& error, std::size_t count) {
                               self->drained += count;
                               if (error || self->drained > kLargestLinger)
                                   return self->Close();
                               self->Drain();
                           });
}

void StudioConnection::Close()
{
    stream.close();
}

} // namespace pennaro
