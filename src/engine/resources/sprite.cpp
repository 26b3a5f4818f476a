#include "engine/resources/sprite.h"

#include "engine/core/fingerprint.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources/asset_files.h"
#include "engine/resources/resources.h"

#include <SDL_endian.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <list>

namespace pennaro {
namespace {

ProcessState<std::uint64_t> spritesFromPixels;

/// The pictures that were decoded last. A screen shows the same slab or coin at many sizes and in many tints, and
/// what pops in is rendered again once it rests.
class RecentPictures {
public:
    const Picture* Find(std::uint64_t key)
    {
        const auto found = std::ranges::find(entries, key, &Entry::key);
        if (found == entries.end())
            return nullptr;
        entries.splice(entries.begin(), entries, found);
        return &found->picture;
    }

    const Picture& Add(std::uint64_t key, Picture picture)
    {
        pixelCount += picture.pixels.size();
        for (; pixelCount > kMostPixels && !entries.empty(); entries.pop_back())
            pixelCount -= entries.back().picture.pixels.size();
        return entries.emplace_front(Entry{key, std::move(picture)}).picture;
    }

private:
    // Enough for the menu and the question screen, between which a player goes back and forth. The wheel's large
    // pictures as well would hold more memory at rest than the game may take.
    static constexpr std::size_t kMostPixels = 2'000'000;

    struct Entry {
        std::uint64_t key;
        Picture picture;
    };

    /// The one used last comes first.
    std::list<Entry> entries;
    std::size_t pixelCount = 0;
};

ProcessState<RecentPictures> recentPictures;

/// What stands for a picture that cannot be read: one clear pixel.
Picture UnreadablePicture()
{
    return {1, 1, {0}};
}

/// Reads the size from the head of a PNG file, which is far cheaper than decoding it.
Vec2 SizeOfPng(const std::string& file)
{
    constexpr std::streamoff kWhereTheSizeIs = 16;
    std::uint32_t sides[2]{};
    std::ifstream(file, std::ios::binary).seekg(kWhereTheSizeIs).read(reinterpret_cast<char*>(sides), sizeof sides);
    const auto length = [](std::uint32_t side) { return static_cast<float>(std::max(1u, SDL_SwapBE32(side))); };
    return {length(sides[0]), length(sides[1])};
}

} // namespace

Sprite::Sprite(Picture picture)
    : heldPixels(std::make_shared<const Picture>(std::move(picture))), key(Fingerprint(++*spritesFromPixels))
{
    size = {static_cast<float>(heldPixels->width), static_cast<float>(heldPixels->height)};
}

Sprite::Sprite(std::string path, Margins border)
    : resourcePath(std::move(path)), key(Fingerprint(resourcePath)), border(border)
{
}

SpriteRef Sprite::FromPicture(Picture picture)
{
    return std::make_shared<const Sprite>(std::move(picture));
}

Vec2 Sprite::Size() const
{
    if (!size)
        size = SizeOfPng(AssetFiles::Find(resourcePath + ".png").value_or(""));
    return *size;
}

Picture Sprite::Pixels() const
{
    if (heldPixels)
        return *heldPixels;
    if (const Picture* recent = recentPictures->Find(key))
        return *recent;
    if (auto decoded = DecodePicture(AssetFiles::Read(resourcePath + ".png").value_or("")))
        return recentPictures->Add(key, std::move(*decoded));
    Log::Error("The picture {} cannot be read", resourcePath);
    return UnreadablePicture();
}

std::function<Picture()> Sprite::PixelsAnywhere() const
{
    if (heldPixels)
        return [pixels = heldPixels] { return *pixels; };
    if (const Picture* recent = recentPictures->Find(key))
        return [pixels = *recent] { return pixels; };
    const std::filesystem::path file = AssetFiles::Find(resourcePath + ".png").value_or("");
    return [folder = file.parent_path().string(), name = file.filename().string()] {
        return DecodePicture(AssetFiles::ReadFrom({folder}, name).value_or("")).value_or(UnreadablePicture());
    };
}

bool ReadValue(std::string_view text, SpriteRef& value)
{
    value = Resources::LoadSprite(text);
    return value || text.empty();
}

} // namespace pennaro
