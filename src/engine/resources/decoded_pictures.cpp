#include "engine/resources/decoded_pictures.h"

#include <algorithm>

namespace pennaro {
namespace {

/// Enough for the screen whose pictures are largest, the wheel with 3.2 million pixels. The painter keeps the textures
/// of the screens a player goes between; these serve what is drawn again at another size, and screenshots.
constexpr std::size_t kMostPixels = 3'500'000;

} // namespace

SharedPicture DecodedPictures::Find(std::uint64_t key)
{
    const std::scoped_lock lock(mutex);
    return FindLocked(key);
}

SharedPicture DecodedPictures::Add(std::uint64_t key, SharedPicture picture)
{
    const std::scoped_lock lock(mutex);
    if (SharedPicture known = FindLocked(key))
        return known;
    pixelCount += picture->pixels.size();
    for (; pixelCount > kMostPixels && !entries.empty(); entries.pop_back())
        pixelCount -= entries.back().picture->pixels.size();
    return entries.emplace_front(Entry{key, std::move(picture)}).picture;
}

SharedPicture DecodedPictures::FindLocked(std::uint64_t key)
{
    const auto found = std::ranges::find(entries, key, &Entry::key);
    if (found == entries.end())
        return nullptr;
    entries.splice(entries.begin(), entries, found);
    return found->picture;
}

} // namespace pennaro
