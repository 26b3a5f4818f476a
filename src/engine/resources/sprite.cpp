#include "engine/resources/sprite.h"

#include "engine/core/fingerprint.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources/asset_files.h"
#include "engine/resources/decoded_pictures.h"
#include "engine/resources/resources.h"

#include <SDL_endian.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace pennaro {
namespace {

ProcessState<std::uint64_t> spritesFromPixels;

/// Shared with the picture thread, which may still be decoding when the game ends.
ProcessState<std::shared_ptr<DecodedPictures>> decodedPictures;

const std::shared_ptr<DecodedPictures>& Decoded()
{
    if (!*decodedPictures)
        *decodedPictures = std::make_shared<DecodedPictures>();
    return *decodedPictures;
}

/// What stands for a picture that cannot be read: one clear pixel.
const SharedPicture& UnreadablePicture()
{
    static const SharedPicture unreadable = std::make_shared<const Picture>(Picture{1, 1, {0}});
    return unreadable;
}

/// Null when the file cannot be read. It needs nothing of the engine, so any thread can call it.
SharedPicture DecodeOnce(DecodedPictures& pictures, std::uint64_t key, const std::filesystem::path& file)
{
    if (SharedPicture known = pictures.Find(key))
        return known;
    std::optional<Picture> decoded =
        DecodePicture(AssetFiles::ReadFrom({file.parent_path().string()}, file.filename().string()).value_or(""));
    return decoded ? pictures.Add(key, std::make_shared<const Picture>(std::move(*decoded))) : nullptr;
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
        size = SizeOfPng(File());
    return *size;
}

std::string Sprite::File() const
{
    return AssetFiles::Find(resourcePath + ".png").value_or("");
}

SharedPicture Sprite::Pixels() const
{
    if (heldPixels)
        return heldPixels;
    if (SharedPicture picture = DecodeOnce(*Decoded(), key, File()))
        return picture;
    Log::Error("The picture {} cannot be read", resourcePath);
    return UnreadablePicture();
}

std::function<SharedPicture()> Sprite::PixelsAnywhere() const
{
    if (heldPixels)
        return [pixels = heldPixels] { return pixels; };
    return [pictures = Decoded(), key = key, file = File()] {
        SharedPicture picture = DecodeOnce(*pictures, key, file);
        return picture ? picture : UnreadablePicture();
    };
}

bool ReadValue(std::string_view text, SpriteRef& value)
{
    value = Resources::LoadSprite(text);
    return value || text.empty();
}

} // namespace pennaro
