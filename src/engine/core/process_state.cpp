/*
 * Keeps a list of resets and runs it from the newest back to the oldest.
 */
#include "engine/core/process_state.h"

#include <vector>

namespace pennaro {
namespace {

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void OnProcessEnd(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void ResetProcessState()
{
    while (!Resets().empty()) {
        // Taken off the list before it runs, because a reset may register another, which then runs
        // next.
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

} // namespace pennaro
