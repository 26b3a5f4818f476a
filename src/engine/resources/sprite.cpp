#include "engine/resources/sprite.h"

#include "engine/core/fingerprint.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/resources/asset_files.h"
#include "engine/resources/resources.h"

#include <SDL_endian.h>

#include <fstream>

namespace pennaro {
namespace {

ProcessState<std::uint64_t> spritesFromPixels;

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

Sprite::Sprite(Picture picture) : heldPixels(std::move(picture)), key(Fingerprint(++*spritesFromPixels))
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
    if (auto decoded = DecodePicture(AssetFiles::Read(resourcePath + ".png").value_or("")))
        return std::move(*decoded);
    Log::Error("The picture {} cannot be read", resourcePath);
    return {1, 1, {0}};
}

bool ReadValue(std::string_view text, SpriteRef& value)
{
    value = Resources::LoadSprite(text);
    return value || text.empty();
}

} // namespace pennaro
