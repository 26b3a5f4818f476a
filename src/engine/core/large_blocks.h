#pragma once

namespace pennaro {

/// Has the allocator map each large block of memory on its own, and give it back as soon as it is freed. By default
/// the first such block freed raises the size from which it maps them to that block's, and each thread's arena may
/// then keep twice as much freed at its top, where giving back the freed memory does not reach. So the studio's
/// handlers held more than twice what the answers under way needed, and the resting game's memory differed by as
/// much as its largest pictures from one start to the next. Call it before the threads start.
void GiveBackLargeBlocks();

} // namespace pennaro
