#pragma once

#include "engine/resources/picture.h"

#include <list>
#include <mutex>

namespace pennaro {

/// The pictures decoded last, for every thread that draws. A screen shows the same slab or coin at many sizes and in
/// many tints, what pops in is drawn again once it rests, and a player goes back and forth between a few screens.
class DecodedPictures {
public:
    /// Null when it is not held. Finding one counts as using it.
    SharedPicture Find(std::uint64_t key);
    /// Keeps a picture, and gives the one kept: another thread may have added it first. Drops those used longest ago
    /// until the rest fit.
    SharedPicture Add(std::uint64_t key, SharedPicture picture);

private:
    struct Entry {
        std::uint64_t key;
        SharedPicture picture;
    };

    /// Null when it is not held; else it is moved to the front.
    SharedPicture FindLocked(std::uint64_t key);

    std::mutex mutex;
    /// The one used last comes first.
    std::list<Entry> entries;
    std::size_t pixelCount = 0;
};

} // namespace pennaro
