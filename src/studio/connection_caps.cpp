/*
 * Counts under one lock and hands out slots whose destructor gives the connection back, so the
 * caps must outlive their slots.
 */
#include "studio/connection_caps.h"

namespace pennaro {

ConnectionCaps::Slot::~Slot()
{
    // Null in a slot that was moved from. Take relies on this: its temporary dies while the lock
    // is held, and giving back there would lock the mutex twice.
    if (caps)
        caps->GiveBack(address);
}

std::optional<ConnectionCaps::Slot> ConnectionCaps::Take(const std::string& address)
{
    const std::scoped_lock lock(guard);
    std::size_t& fromAddress = openFrom[address];
    if (open >= inAll || fromAddress >= perAddress) {
        // The lookup above adds an entry of 0 for a new address; left in, refused addresses would
        // pile up.
        if (fromAddress == 0)
            openFrom.erase(address);
        return std::nullopt;
    }
    ++open;
    ++fromAddress;
    return Slot(*this, address);
}

void ConnectionCaps::GiveBack(const std::string& address)
{
    const std::scoped_lock lock(guard);
    --open;
    // Forgotten once closed, so that the map holds only the addresses connected now.
    if (const auto entry = openFrom.find(address); --entry->second == 0)
        openFrom.erase(entry);
}

} // namespace pennaro
