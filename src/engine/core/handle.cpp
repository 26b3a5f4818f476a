/*
 * Logs the error before aborting, since abort unwinds nothing and runs no destructors.
 */
#include "engine/core/handle.h"

#include "engine/core/log.h"

#include <cstdlib>

namespace pennaro {

void FailOnEmptyHandle()
{
    Log::Error("An empty handle was dereferenced");
    std::abort();
}

} // namespace pennaro
