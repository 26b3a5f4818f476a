// Holds many connections to a studio, each sending a byte a second and never pausing for two, from many loopback
// addresses, and connects again whenever the studio cuts one off. A program of its own, so that its sockets do not
// count against the studio's limit of open files.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr int kClientsPerAddress = 20;

int Connect(int port, int client, std::string_view start)
{
    const int address = client / kClientsPerAddress;
    sockaddr_in from{.sin_family = AF_INET};
    from.sin_addr.s_addr = htonl((127u << 24) | (1u << 16) | static_cast<unsigned>(address + 1));
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from);
    connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to);
    send(socket, start.data(), start.size(), MSG_NOSIGNAL);
    return socket;
}

} // namespace

/// Arguments: the port, how many clients, for how many seconds, and "body" for clients that trickle a body in.
int main(int argumentCount, char** arguments)
{
    if (argumentCount < 4)
        return 2;
    const int port = std::stoi(arguments[1]);
    const int count = std::stoi(arguments[2]);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(arguments[3]));
    const bool inBody = argumentCount > 4 && std::string_view(arguments[4]) == "body";
    const std::string start =
        inBody ? "POST / HTTP/1.1\r\nHost: studio\r\nContent-Length: 100000\r\n\r\n" : "POST / HTTP/1.1\r\nX-Slow: ";
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    std::vector<int> sockets;
    for (int client = 0; client < count; ++client)
        sockets.push_back(Connect(port, client, start));
    std::puts("ready");
    std::fflush(stdout);
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        for (int client = 0; client < count; ++client) {
            char said = 0;
            const bool isClosed =
                recv(sockets[client], &said, 1, MSG_DONTWAIT) == 0 || send(sockets[client], "a", 1, MSG_NOSIGNAL) != 1;
            if (isClosed) {
                close(sockets[client]);
                sockets[client] = Connect(port, client, start);
            }
        }
    }
    for (const int socket : sockets)
        close(socket);
}
