/*
 * Blends a locked texture's pixels at evenly spaced points of a line, four at a time. Sample
 * splits fixed-point positions into a whole pixel and a share toward the next, gathers the four
 * surrounding pixels and mixes them across, then down. Groups inside the texture are read
 * directly; the others take a path that clamps each read. The pixel pointer is held by the lock,
 * from constructor to destructor.
 */
#include "engine/draw/texture_pixels.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pennaro {
namespace {

/// Positions in a texture are whole numbers with this many bits of fraction.
constexpr int kFractionBits = 16;

/// Unsigned, so that a position far outside wraps round harmlessly.
std::uint32_t ToFixed(float value)
{
    // Rounded as a 64-bit number, then cut to its low 32 bits: 1.5 becomes 98304, and -0.25
    // becomes 0xFFFFC000.
    return static_cast<std::uint32_t>(std::llround(value * (1 << kFractionBits)));
}

PixelGroup WholeParts(PixelGroup positions)
{
    // The shift has to be signed, so that -0.25 lands in column -1; an unsigned one would give
    // 65535.
    return PixelGroup(SignedGroup(positions) >> kFractionBits);
}

/// Each between 0 and `highest`.
SignedGroup Clamped(SignedGroup values, int highest)
{
    const SignedGroup lowest{};
    values = values < lowest ? lowest : values;
    return values > highest ? SignedGroup{} + highest : values;
}

PixelGroup Shares(PixelGroup positions)
{
    // The top eight bits of the fraction, 0 to 255. For -0.25 they are 192, three quarters of the
    // way from column -1 to column 0.
    return positions >> (kFractionBits - 8) & 0xFF;
}

/// Two pixels from each of two places.
PixelGroup PairsAt(const std::uint32_t* first, const std::uint32_t* second)
{
    using Pairs = std::uint64_t __attribute__((vector_size(16)));
    const auto pairAt = [](const std::uint32_t* place) {
        std::uint64_t pair = 0;
        // A pixel's address need not be a multiple of eight, so the pair is copied rather than
        // read through a wider pointer.
        std::memcpy(&pair, place, sizeof pair);
        return pair;
    };
    return PixelGroup(Pairs{pairAt(first), pairAt(second)});
}

} // namespace

/// The four pixels around each point of a group.
struct TexturePixels::Corners {
    PixelGroup upperLeft;
    PixelGroup upperRight;
    PixelGroup lowerLeft;
    PixelGroup lowerRight;
};

TexturePixels::TexturePixels(SDL_Texture& texture) : texture(texture)
{
    void* bytes = nullptr;
    int pitch = 0;
    SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
    if (SDL_LockTexture(&texture, nullptr, &bytes, &pitch) != 0)
        FailWithSdlError("reach the pixels of a texture");
    pixels = static_cast<const std::uint32_t*>(bytes);
    stride = pitch / 4;
}

TexturePixels::~TexturePixels()
{
    SDL_UnlockTexture(&texture);
}

inline bool TexturePixels::HasAllCorners(int column, int row) const
{
    // The last column and row fail, since the pixels to the right and below are read too: a width
    // of 10 admits columns 0 to 8.
    return column >= 0 && row >= 0 && column < width - 1 && row < height - 1;
}

inline TexturePixels::Corners TexturePixels::CornersInside(PixelGroup columns, PixelGroup rows) const
{
    const PixelGroup at = rows * static_cast<std::uint32_t>(stride) + columns;
    const std::uint32_t* below = pixels + stride;
    const PixelGroup upper[] = {PairsAt(pixels + at[0], pixels + at[1]), PairsAt(pixels + at[2], pixels + at[3])};
    const PixelGroup lower[] = {PairsAt(below + at[0], below + at[1]), PairsAt(below + at[2], below + at[3])};
    // Each pair is a left pixel and its right neighbour, so even lanes gather the left corners of
    // the four points and odd lanes the right ones.
    return {__builtin_shufflevector(upper[0], upper[1], 0, 2, 4, 6),
            __builtin_shufflevector(upper[0], upper[1], 1, 3, 5, 7),
            __builtin_shufflevector(lower[0], lower[1], 0, 2, 4, 6),
            __builtin_shufflevector(lower[0], lower[1], 1, 3, 5, 7)};
}

TexturePixels::Corners TexturePixels::CornersAtEdge(PixelGroup columns, PixelGroup rows) const
{
    const auto column = SignedGroup(columns);
    const auto row = SignedGroup(rows);
    // A point more than a pixel outside touches nothing.
    const SignedGroup isNear = (column >= -1) & (row >= -1) & (column < width) & (row < height);
    // Column -1 counts as near because its right-hand corners lie in column 0. Lanes that are not
    // near become 0, wholly clear.
    const auto near = [this, isNear](SignedGroup atColumn, SignedGroup atRow) {
        return AtEdge(atColumn, atRow) & PixelGroup(isNear);
    };
    return {near(column, row), near(column + 1, row), near(column, row + 1), near(column + 1, row + 1)};
}

/// Beyond the edge the colour goes on but is clear, which smooths the outline.
PixelGroup TexturePixels::AtEdge(SignedGroup columns, SignedGroup rows) const
{
    const SignedGroup nearColumns = Clamped(columns, width - 1);
    const SignedGroup nearRows = Clamped(rows, height - 1);
    const SignedGroup at = nearRows * stride + nearColumns;
    const PixelGroup found{pixels[at[0]], pixels[at[1]], pixels[at[2]], pixels[at[3]]};
    // A comparison gives all ones where clamping moved nothing, which keeps the whole pixel;
    // elsewhere the mask keeps the colour and removes the alpha.
    return found & PixelGroup(((nearColumns == columns) & (nearRows == rows)) | 0x00FFFFFF);
}

void TexturePixels::Sample(Vec2 start, Vec2 step, int firstPoint, std::span<PixelGroup> samples) const
{
    const PixelGroup points = PixelGroup{0, 1, 2, 3} + static_cast<std::uint32_t>(firstPoint);
    const std::uint32_t stepX = ToFixed(step.x);
    const std::uint32_t stepY = ToFixed(step.y);
    // Else the positions could wrap round between two points that are inside.
    const bool isGentle = step.Length() < 1000;
    PixelGroup x = ToFixed(start.x) + points * stepX;
    PixelGroup y = ToFixed(start.y) + points * stepY;
    for (PixelGroup& sample : samples) {
        const PixelGroup columns = WholeParts(x);
        const PixelGroup rows = WholeParts(y);
        const auto isInside = [&](int point) {
            return HasAllCorners(static_cast<int>(columns[point]), static_cast<int>(rows[point]));
        };
        // Testing the two end points is enough: the points lie on a line and the inside is a
        // rectangle, so those between are inside as well.
        const Corners corners = isInside(0) && isInside(kGroupSize - 1) && isGentle ? CornersInside(columns, rows)
                                                                                    : CornersAtEdge(columns, rows);
        sample = Mix(Mix(corners.upperLeft, corners.upperRight, Shares(x)),
                     Mix(corners.lowerLeft, corners.lowerRight, Shares(x)), Shares(y));
        x += kGroupSize * stepX;
        y += kGroupSize * stepY;
    }
}

} // namespace pennaro
