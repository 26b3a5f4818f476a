#pragma once

namespace pennaro {

/// Has the allocator map each large block of memory on its own, and give it back as soon as it is freed. By default
/// the first such block freed raises the size from which it maps them, so that the answers of a few hundred kilobytes
/// came from the arena of the thread that built them, and each of the many handlers' arenas kept what its answers had
/// freed: more than twice what the answers under way held. Call it before the threads start.
void GiveBackLargeAnswers();

} // namespace pennaro
