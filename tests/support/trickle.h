#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pennaro {

/// A connection from one of the loopback addresses that sends a request a little at a time, as it is told to.
class Trickle {
public:
    /// Sends nothing yet. The source is any address of 127.0.0.0/8.
    Trickle(int port, const std::string& source = "127.0.0.1");
    Trickle(Trickle&& other) noexcept;
    Trickle(const Trickle&) = delete;
    Trickle& operator=(const Trickle&) = delete;
    Trickle& operator=(Trickle&&) = delete;
    ~Trickle();

    /// False once the server has closed the connection.
    bool Send(std::string_view text) const;
    /// Whether the server has begun to answer, or has closed the connection, without waiting.
    bool IsAnswered() const;
    /// Waits, for a few seconds at most, for the server to end the connection; returns what it said before.
    std::string AwaitClose() const;

private:
    int socket;
};

} // namespace pennaro
