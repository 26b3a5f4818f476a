#pragma once

#include "engine/core/signal.h"

namespace pennaro {

/// Callbacks that wait for the next Poll.
class CallQueue {
public:
    void Post(Action call) { calls.push_back(std::move(call)); }
    bool IsEmpty() const { return calls.empty(); }

    /// What these calls post in their turn waits for the next run.
    void Run()
    {
        for (const Action& call : std::exchange(calls, {}))
            call();
    }

private:
    std::vector<Action> calls;
};

} // namespace pennaro
