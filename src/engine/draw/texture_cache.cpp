#include "engine/draw/texture_cache.h"

#include "engine/draw/sdl_color.h"
#include "engine/draw/sdl_renderer.h"

#include <SDL_render.h>

#include <algorithm>

namespace pennaro {
namespace {

constexpr std::uint32_t kAlphaBits = 0xFF000000;

void Tint(Picture& picture, SDL_Color tint)
{
    for (std::uint32_t& pixel : picture.pixels) {
        const auto channel = [pixel](int shift, Uint8 factor) {
            return (((pixel >> shift) & 0xFF) * factor + 127) / 255 << shift;
        };
        pixel = channel(24, tint.a) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
    }
}

/// Lends clear pixels the colour of a neighbour. A stretched or turned texture mixes that colour into its edges.
void BleedIntoClearPixels(Picture& picture)
{
    std::uint32_t* const pixels = picture.pixels.data();
    const std::size_t count = picture.pixels.size();
    const auto lend = [](std::uint32_t lender, std::uint32_t& clear) {
        if (clear == 0 && (lender & kAlphaBits) != 0)
            clear = lender & ~kAlphaBits;
    };
    for (const std::size_t step : {std::size_t{1}, static_cast<std::size_t>(picture.width)}) {
        for (std::size_t index = step; index < count; ++index)
            lend(pixels[index], pixels[index - step]);
        for (std::size_t index = count; index-- > step;)
            lend(pixels[index - step], pixels[index]);
    }
}

} // namespace

const TextureCache::Texture* TextureCache::Find(std::uint64_t key)
{
    const auto found = textures.find(key);
    if (found == textures.end())
        return nullptr;
    found->second.lastFrame = frame;
    return &found->second;
}

const TextureCache::Texture& TextureCache::Add(std::uint64_t key, Picture picture, Color tint)
{
    if (tint != kWhite)
        Tint(picture, ToSdl(tint));
    const bool isOpaque = std::ranges::all_of(picture.pixels, [](std::uint32_t pixel) { return pixel >= kAlphaBits; });
    if (!isOpaque)
        BleedIntoClearPixels(picture);

    auto handle = NewTexture(renderer, picture.width, picture.height);
    SDL_UpdateTexture(handle.get(), nullptr, picture.pixels.data(), picture.width * 4);
    SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);

    const std::size_t size = picture.pixels.size() * 4;
    bytes += size;
    return textures[key] = {std::move(handle), isOpaque, size, frame, key};
}

void TextureCache::EndFrame(std::size_t budgetBytes)
{
    while (bytes > budgetBytes) {
        const auto stalest = std::ranges::min_element(textures, {}, [](auto& each) { return each.second.lastFrame; });
        if (stalest->second.lastFrame == frame)
            break;
        bytes -= stalest->second.bytes;
        textures.erase(stalest);
    }
    ++frame;
}

} // namespace pennaro
