#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace pennaro {

/// Counts the open connections, in all and of each address, so that a few addresses cannot take every one.
class ConnectionCaps {
public:
    /// Held for as long as a connection is open.
    class Slot {
    public:
        Slot(ConnectionCaps& caps, std::string address) : caps(&caps), address(std::move(address)) {}
        Slot(Slot&& other) noexcept : caps(std::exchange(other.caps, nullptr)), address(std::move(other.address)) {}
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        Slot& operator=(Slot&&) = delete;
        ~Slot();

    private:
        ConnectionCaps* caps;
        std::string address;
    };

    ConnectionCaps(std::size_t perAddress, std::size_t inAll) : perAddress(perAddress), inAll(inAll) {}

    /// None when the address, or the studio, already has as many connections as it may.
    std::optional<Slot> Take(const std::string& address);

private:
    void GiveBack(const std::string& address);

    const std::size_t perAddress;
    const std::size_t inAll;
    std::mutex guard;
    std::size_t open = 0;
    std::unordered_map<std::string, std::size_t> openFrom;
};

} // namespace pennaro
