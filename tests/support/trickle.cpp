/*
 * Opens a blocking TCP connection to a local server from a chosen source address, and lets a test
 * send pieces and look for the reply. The object owns its descriptor: a move hands it over, and
 * the destructor closes it. Both directions have a time limit, so a silent server cannot hang a
 * test.
 */
#include "support/trickle.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

namespace pennaro {
namespace {

/// However a test goes, a wait for the server comes back within this time.
constexpr timeval kWatchdog{.tv_sec = 5, .tv_usec = 0};

sockaddr_in LoopbackAddress(const std::string& address, int port)
{
    sockaddr_in socketAddress{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr) != 1)
        throw std::invalid_argument("not an address: " + address);
    return socketAddress;
}

} // namespace

Trickle::Trickle(int port, const std::string& source) : socket(::socket(AF_INET, SOCK_STREAM, 0))
{
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kWatchdog, sizeof kWatchdog);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kWatchdog, sizeof kWatchdog);
    // Else binding would take a port of its own for each source, and many connections would run out of them.
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    // Port 0 leaves the choice of the source port to the system.
    const sockaddr_in from = LoopbackAddress(source, 0);
    const sockaddr_in to = LoopbackAddress("127.0.0.1", port);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // by hand.
        close(socket);
        throw std::runtime_error("cannot connect from " + source);
    }
}

// The source is left with -1, which its destructor skips; otherwise the descriptor would be closed
// twice.
Trickle::Trickle(Trickle&& other) noexcept : socket(std::exchange(other.socket, -1)) {}

Trickle::~Trickle()
{
    if (socket >= 0)
        close(socket);
}

bool Trickle::Send(std::string_view text) const
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
    // test program. A partial send counts as a failure too.
    return send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

bool Trickle::IsAnswered() const
{
    char said = 0;
    // Peeking leaves the byte for AwaitClose to read. A result of 0 means that the server closed;
    // an error other than "nothing yet" counts as closed as well.
    return recv(socket, &said, 1, MSG_DONTWAIT | MSG_PEEK) >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
}

std::string Trickle::AwaitClose() const
{
    std::string said;
    char chunk[4096];
    ssize_t received = 0;
    while ((received = recv(socket, chunk, sizeof chunk, 0)) > 0)
        said.append(chunk, static_cast<std::size_t>(received));
    // A reset is also an end of the connection. A timeout gets a mark in the text, so that it
    // cannot pass for a finished reply.
    if (received < 0 && errno != ECONNRESET)
        said += "(still open)";
    return said;
}

} // namespace pennaro
