#include "studio/turns.h"

namespace pennaro {

void Turns::lock()
{
    std::unique_lock lock(guard);
    if (!taken) {
        taken = true;
        return;
    }
    std::condition_variable turn;
    waiting.push_back(&turn);
    turn.wait(lock, [&] { return handedTo == &turn; });
    handedTo = nullptr;
}

void Turns::unlock()
{
    const std::scoped_lock lock(guard);
    if (waiting.empty()) {
        taken = false;
        return;
    }
    // The lock stays taken: it passes straight to the first in the queue.
    std::condition_variable* next = waiting.front();
    waiting.pop_front();
    handedTo = next;
    next->notify_one();
}

} // namespace pennaro
