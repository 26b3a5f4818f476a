/*
 * Draws a turned or stretched texture by working backwards: for each screen pixel in the part of
 * the quad's box that the clip leaves, it finds the matching point of the texture and interpolates
 * there. The result goes into a reusable sheet, which SDL then copies one to one onto the screen,
 * with tint and fading applied in that copy. Both textures have to be lockable, and their locks
 * have to end before the copy.
 */
#include "engine/draw/software_turner.h"

#include "engine/draw/quad.h"
#include "engine/draw/sdl_renderer.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

/// Positions in a texture are whole numbers with this many bits of fraction.
constexpr int kFractionBits = 16;

std::int64_t ToFixed(float value)
{
    return std::llround(std::ldexp(value, kFractionBits));
}

/// `share` goes from 0 to 255. Two channels are mixed in each multiplication.
std::uint32_t Mix(std::uint32_t from, std::uint32_t to, std::uint32_t share)
{
    // Each channel gets 16 bits to be multiplied in. The weights add up to 256, so the largest sum
    // is 255 * 256 = 65280, which can't carry into its neighbour.
    constexpr std::uint32_t kEveryOther = 0x00FF00FF;
    const auto mix = [=](int shift) {
        return (from >> shift & kEveryOther) * (256 - share) + (to >> shift & kEveryOther) * share;
    };
    // The second pair was shifted down by 8 beforehand, so its results already stand in the bytes
    // they belong to. From 0 to 255 with a share of 128 gives 32640 >> 8 = 127.
    return (mix(0) >> 8 & kEveryOther) | (mix(8) & ~kEveryOther);
}

/// The pixels of a streaming texture, for as long as this lives.
class LockedPixels {
public:
    explicit LockedPixels(SDL_Texture& texture) : texture(texture)
    {
        SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
        if (SDL_LockTexture(&texture, nullptr, &pixels, &pitch) != 0)
            FailWithSdlError("reach the pixels of a texture");
    }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;
    ~LockedPixels() { SDL_UnlockTexture(&texture); }

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    std::uint32_t* Row(int row) const
    {
        return static_cast<std::uint32_t*>(pixels) + std::ptrdiff_t{row} * (pitch / 4);
    }

    /// Interpolates between the four pixels around a position.
    std::uint32_t Sample(std::int64_t x, std::int64_t y) const
    {
        // The shift rounds down for negative positions too: -0.25 is -16384, which gives column -1
        // and a share of 192, three quarters of the way to column 0.
        const auto column = static_cast<int>(x >> kFractionBits);
        const auto row = static_cast<int>(y >> kFractionBits);
        if (column < -1 || row < -1 || column >= width || row >= height)
            return 0;
        const auto share = [](std::int64_t fixed) { return static_cast<std::uint8_t>(fixed >> (kFractionBits - 8)); };
        if (column < 0 || row < 0 || column == width - 1 || row == height - 1)
            return Mix(Mix(AtEdge(column, row), AtEdge(column + 1, row), share(x)),
                       Mix(AtEdge(column, row + 1), AtEdge(column + 1, row + 1), share(x)), share(y));
        // Inside a plain area mixing would give the same pixel back, so it is skipped.
        const std::uint32_t* upper = Row(row) + column;
        const std::uint32_t* lower = Row(row + 1) + column;
        if (upper[0] == upper[1] && upper[0] == lower[0] && upper[0] == lower[1])
            return upper[0];
        return Mix(Mix(upper[0], upper[1], share(x)), Mix(lower[0], lower[1], share(x)), share(y));
    }

private:
    /// Beyond the edge the colour goes on but is clear, which smooths the outline.
    std::uint32_t AtEdge(int column, int row) const
    {
        const int nearColumn = std::clamp(column, 0, width - 1);
        const int nearRow = std::clamp(row, 0, height - 1);
        return Row(nearRow)[nearColumn] & (nearColumn == column && nearRow == row ? 0xFFFFFFFF : 0x00FFFFFF);
    }

    SDL_Texture& texture;
    void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// From screen pixels to those of a texture that covers the quad, both counted at their centres.
Transform ScreenToTexture(const Quad& quad, Vec2 textureSize)
{
    // Read from right to left: the pixel's centre relative to the quad's, turned back, then scaled
    // and mirrored into the texture. With 50 texels across an unturned quad from 0 to 100, pixel 0
    // goes -49.5, -24.75, -0.25.
    const Vec2 half{0.5f, 0.5f};
    const Vec2 mirror{quad.mirroredAcross ? -1.0f : 1.0f, quad.mirroredDown ? -1.0f : 1.0f};
    return Transform::From(textureSize / 2 - half, textureSize / quad.size * mirror, 0) *
           Transform::From({}, {1, 1}, -quad.degrees) * Transform::From(half - quad.reach.Centre(), {1, 1}, 0);
}

void Turn(const LockedPixels& source, const Quad& quad, const SDL_Rect& box, const LockedPixels& sheet)
{
    const Transform toTexture = ScreenToTexture(quad, source.Size());
    const std::int64_t stepX = ToFixed(toTexture.xAxis.x);
    const std::int64_t stepY = ToFixed(toTexture.xAxis.y);
    for (int row = 0; row < box.h; ++row) {
        const Vec2 start = toTexture.Apply(Vec2{static_cast<float>(box.x), static_cast<float>(box.y + row)});
        // One step back, as the generator steps before it samples. Starting every row afresh keeps
        // the rounding of the steps from adding up down the box.
        std::int64_t x = ToFixed(start.x) - stepX;
        std::int64_t y = ToFixed(start.y) - stepY;
        std::generate_n(sheet.Row(row), box.w, [&] { return source.Sample(x += stepX, y += stepY); });
    }
}

SDL_Rect PixelsAround(const Rect& rect)
{
    const auto whole = [](float position) { return static_cast<int>(std::floor(position)); };
    // One extra pixel makes up for rounding the size down, the other for rounding the start down:
    // from 0.9 to 3.8 gives pixels 0 to 3.
    return {whole(rect.min.x), whole(rect.min.y), whole(rect.Size().x) + 2, whole(rect.Size().y) + 2};
}

} // namespace

void SoftwareTurner::Draw(SDL_Texture& texture, const Quad& quad, SDL_Color modulation)
{
    const SDL_Rect reach = PixelsAround(quad.reach);
    SDL_Rect clip{};
    SDL_Rect box{};
    // SDL gives an empty rectangle when no clip is set, and then nothing is drawn.
    SDL_RenderGetClipRect(&renderer, &clip);
    if (!SDL_IntersectRect(&reach, &clip, &box))
        return;
    SDL_Texture& turned = Sheet(box.w, box.h);
    // Both locks are temporaries that end with this statement, so the sheet is unlocked before it
    // is copied.
    Turn(LockedPixels(texture), quad, box, LockedPixels(turned));

    // The sheet may be larger than the box and hold older pixels beyond it.
    const SDL_Rect used{0, 0, box.w, box.h};
    SDL_SetTextureColorMod(&turned, modulation.r, modulation.g, modulation.b);
    SDL_SetTextureAlphaMod(&turned, modulation.a);
    SDL_RenderCopy(&renderer, &turned, &used, &box);
}

SDL_Texture& SoftwareTurner::Sheet(int width, int height)
{
    // Each side grows by itself and never shrinks: 100 by 50 followed by 60 by 80 makes 100 by 80.
    // A new sheet needs its blend mode set again.
    if (width > sheetWidth || height > sheetHeight) {
        sheetWidth = std::max(sheetWidth, width);
        sheetHeight = std::max(sheetHeight, height);
        sheet = NewTexture(renderer, sheetWidth, sheetHeight);
        SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
    }
    return *sheet;
}

} // namespace pennaro
