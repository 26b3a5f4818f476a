#include "engine/core/large_blocks.h"

#include <malloc.h>

namespace pennaro {
namespace {

/// Where the allocator starts by default: smaller blocks come and go too often to be mapped each time.
constexpr int kSmallestMapped = 128 * 1024;

} // namespace

void GiveBackLargeBlocks()
{
    mallopt(M_MMAP_THRESHOLD, kSmallestMapped);
}

} // namespace pennaro
