#pragma once

#include "engine/core/handle.h"

#include <functional>
#include <vector>

namespace pennaro {

using Action = std::function<void()>;

/// An event with any number of listeners. A connection ends with its owner.
template <class... Arguments>
class Signal {
public:
    void Connect(const Object& owner, std::function<void(Arguments...)> listener)
    {
        std::erase_if(slots, [](const Slot& slot) { return slot.owner.expired(); });
        slots.push_back({owner.Lifetime(), std::move(listener)});
    }

    template <std::derived_from<Object> Owner, class Base, class... Parameters>
    void Connect(Owner& owner, void (Base::*method)(Parameters...))
    {
        Connect(owner, [&owner, method](Arguments... arguments) { (owner.*method)(arguments...); });
    }

    void Disconnect(const Object& owner)
    {
        std::erase_if(slots,
                      [ended = owner.Lifetime().lock()](const Slot& slot) { return slot.owner.lock() == ended; });
    }

    void Clear() { slots.clear(); }

    void Emit(Arguments... arguments) const
    {
        // A copy, because a listener may connect, disconnect or destroy the signal itself.
        for (const Slot& slot : std::vector(slots))
            if (!slot.owner.expired())
                slot.listener(arguments...);
    }

private:
    struct Slot {
        std::weak_ptr<const void> owner;
        std::function<void(Arguments...)> listener;
    };

    std::vector<Slot> slots;
};

} // namespace pennaro
