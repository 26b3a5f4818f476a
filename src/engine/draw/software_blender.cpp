#include "engine/draw/software_blender.h"

#include "engine/draw/quad.h"
#include "engine/draw/rect_pieces.h"
#include "engine/draw/sdl_renderer.h"
#include "engine/draw/texture_pixels.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace pennaro {
namespace {

/// A point is interpolated from the four pixels around it, which lie within a pixel's diagonal of it; the rest is room
/// for the rounding of its position.
constexpr float kSampledReach = 1.5f;

PixelGroup GroupOf(SDL_Color color)
{
    return PixelGroup{} + (Uint32{color.a} << 24 | Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b);
}

/// Whether every pixel of the group has this alpha in its top byte.
bool HaveAlpha(PixelGroup pixels, std::uint32_t alpha)
{
    using Halves = std::uint64_t __attribute__((vector_size(16)));
    const auto matches = Halves((pixels & 0xFF000000) == alpha);
    return (matches[0] & matches[1]) == ~std::uint64_t{0};
}

/// `groupAt(column, count)` gives what is laid over so many pixels from that column on. Most of a picture is wholly
/// clear or wholly opaque, and laying that over is leaving or replacing: `isPicture` looks for it, which a colour
/// that is neither would only pay for.
template <bool isPicture>
void BlendRow(std::uint32_t* row, int length, auto groupAt)
{
    const auto blend = [&](int column, std::size_t count) {
        PixelGroup above = groupAt(column, count);
        if (isPicture && HaveAlpha(above, 0))
            return;
        if (!isPicture || !HaveAlpha(above, 0xFF000000)) {
            PixelGroup below{};
            std::memcpy(&below, row + column, count * sizeof *row);
            above = Over(above, below);
        }
        std::memcpy(row + column, &above, count * sizeof *row);
    };
    int column = 0;
    for (; column + kGroupSize <= length; column += kGroupSize)
        blend(column, kGroupSize);
    for (; column < length; ++column)
        blend(column, 1);
}

void BlendRow(std::uint32_t* row, int length, const void* source, PixelGroup modulation)
{
    const auto groupAt = [source](int column, std::size_t count) {
        PixelGroup pixels{};
        std::memcpy(&pixels, static_cast<const std::uint32_t*>(source) + column, count * sizeof *row);
        return pixels;
    };
    if (modulation[0] == 0xFFFFFFFF)
        BlendRow<true>(row, length, groupAt);
    else
        BlendRow<true>(row, length,
                       [=](int column, std::size_t count) { return Modulate(groupAt(column, count), modulation); });
}

/// Lays a column of a picture over one of the screen, four rows at a time. The edge of a card is a pixel wide and many
/// rows tall, and would otherwise be laid a pixel a call. Laying opaque or clear pixels over comes to the same as
/// replacing or leaving them, so they need no looking for.
void BlendColumn(std::uint32_t* onScreen, std::ptrdiff_t screenStride, const std::uint32_t* source,
                 std::ptrdiff_t sourceStride, int rows, PixelGroup modulation)
{
    const bool modulates = modulation[0] != 0xFFFFFFFF;
    int row = 0;
    for (; row + kGroupSize <= rows; row += kGroupSize) {
        PixelGroup above{};
        PixelGroup below{};
        for (int lane = 0; lane < kGroupSize; ++lane) {
            above[lane] = source[(row + lane) * sourceStride];
            below[lane] = onScreen[(row + lane) * screenStride];
        }
        const PixelGroup laid = Over(modulates ? Modulate(above, modulation) : above, below);
        for (int lane = 0; lane < kGroupSize; ++lane)
            onScreen[(row + lane) * screenStride] = laid[lane];
    }
    for (; row < rows; ++row)
        BlendRow(onScreen + row * screenStride, 1, source + row * sourceStride, modulation);
}

/// From screen pixels to those of a texture that covers the quad, both counted at their centres.
Transform ScreenToTexture(const Quad& quad, Vec2 textureSize)
{
    const Vec2 half{0.5f, 0.5f};
    const Vec2 mirror{quad.mirroredAcross ? -1.0f : 1.0f, quad.mirroredDown ? -1.0f : 1.0f};
    return Transform::From(textureSize / 2 - half, textureSize / quad.size * mirror, 0) *
           Transform::From({}, {1, 1}, -quad.degrees) * Transform::From(half - quad.reach.Centre(), {1, 1}, 0);
}

SDL_Rect PixelsAround(const Rect& rect)
{
    const auto whole = [](float position) { return static_cast<int>(std::floor(position)); };
    return {whole(rect.min.x), whole(rect.min.y), whole(rect.Size().x) + 2, whole(rect.Size().y) + 2};
}

/// The steps along a row of the screen that touch a texture. Half of the box around a turned one is empty.
struct Run {
    float first;
    float end;

    void KeepWithin(float start, float step, float textureLength)
    {
        if (step == 0)
            return;
        const float near = (-1 - start) / step;
        const float far = (textureLength - start) / step;
        first = std::clamp(std::ceil(std::min(near, far)), first, end);
        end = std::clamp(std::ceil(std::max(near, far)), first, end);
    }

    /// Keeps the steps that lie within the radius of the point from which `start` is counted.
    void KeepWithin(Vec2 start, Vec2 step, float radius)
    {
        // Solves |start + step * t| = radius for t.
        const float squaredStep = step.x * step.x + step.y * step.y;
        if (squaredStep == 0)
            return;
        const float along = start.x * step.x + start.y * step.y;
        const float discriminant =
            along * along - squaredStep * (start.x * start.x + start.y * start.y - radius * radius);
        if (discriminant < 0) {
            end = first;
            return;
        }
        const float root = std::sqrt(discriminant);
        first = std::clamp(std::ceil((-along - root) / squaredStep), first, end);
        end = std::clamp(std::floor((-along + root) / squaredStep) + 1, first, end);
    }
};

} // namespace

std::optional<SoftwareBlender> SoftwareBlender::For(SDL_Renderer& renderer, SDL_Surface* offscreen)
{
    if (!IsSoftware(renderer))
        return std::nullopt;
    SDL_Surface* target = offscreen ? offscreen : SDL_GetWindowSurface(SDL_RenderGetWindow(&renderer));
    if (!target || target->format->format != SDL_PIXELFORMAT_XRGB8888)
        return std::nullopt;
    return SoftwareBlender(renderer, *target);
}

void SoftwareBlender::Fill(SDL_Color color, const SDL_Rect& area) const
{
    const SDL_Rect box = Claim(area);
    for (int y = box.y; y < box.y + box.h; ++y)
        BlendRow<false>(At(box.x, y), box.w, [group = GroupOf(color)](int, std::size_t) { return group; });
}

void SoftwareBlender::Replace(SDL_Texture& texture, const SDL_Rect& area, const SDL_Rect& clip) const
{
    const SDL_Rect box = Claim(area, clip);
    const TexturePixels source(texture);
    for (int y = box.y; y < box.y + box.h; ++y)
        std::memcpy(At(box.x, y), source.Row(y - area.y) + (box.x - area.x), box.w * sizeof(std::uint32_t));
}

void SoftwareBlender::Copy(SDL_Texture& texture, std::span<const RowRuns> rows, const SDL_Rect& area,
                           SDL_Color modulation, const SDL_Rect& clip) const
{
    const SDL_Rect box = Claim(area, clip);
    const TexturePixels source(texture);
    const PixelGroup factors = GroupOf(modulation);
    const bool keepsOpaque = !rows.empty() && factors[0] == 0xFFFFFFFF;
    // In the texture's columns and rows.
    const int from = box.x - area.x;
    const int to = from + box.w;
    const int top = box.y - area.y;
    // Most pieces are a few pixels wide, so what is worked out once for each row is felt.
    std::uint32_t* onScreen = At(box.x, box.y);
    if (box.w == 1) {
        BlendColumn(onScreen, Stride(), source.Row(top) + from, source.Stride(), box.h, factors);
        return;
    }
    for (int row = top; row < top + box.h; ++row, onScreen += Stride()) {
        const std::uint32_t* pixels = source.Row(row);
        const RowRuns runs = rows.empty() ? RowRuns{.seenEnd = area.w} : rows[row];
        const int left = std::clamp(runs.seenFirst, from, to);
        const int right = std::clamp(runs.seenEnd, left, to);
        const int first = keepsOpaque ? std::clamp(runs.first, left, right) : right;
        const int end = keepsOpaque ? std::clamp(runs.end, first, right) : right;
        if (first > left)
            BlendRow(onScreen + (left - from), first - left, pixels + left, factors);
        if (end > first)
            std::memcpy(onScreen + (first - from), pixels + first, (end - first) * sizeof *pixels);
        if (right > end)
            BlendRow(onScreen + (end - from), right - end, pixels + end, factors);
    }
}

void SoftwareBlender::Warp(SDL_Texture& texture, float filledRadius, const Quad& quad, SDL_Color modulation,
                           const SDL_Rect& clip) const
{
    // Each row is sampled from where it starts on the screen, whatever the clip leaves of it: the pieces that a frame
    // draws around what it moved must land on the points that drawing the whole texture does.
    const SDL_Rect reach = Claim(PixelsAround(quad.reach));
    const SDL_Rect box = Intersection(reach, clip);
    const TexturePixels source(texture);
    const Transform toTexture = ScreenToTexture(quad, source.Size());
    const Vec2 step = toTexture.xAxis;
    const Vec2 centre = (source.Size() - Vec2{1, 1}) / 2;
    const auto firstInBox = static_cast<float>(box.x - reach.x);
    const auto endInBox = firstInBox + static_cast<float>(box.w);
    // Kept from frame to frame, so that a frame allocates nothing.
    thread_local std::vector<PixelGroup> samples;
    for (int y = box.y; y < box.y + box.h; ++y) {
        const Vec2 start = toTexture.Apply(Vec2{static_cast<float>(reach.x), static_cast<float>(y)});
        Run run{0, static_cast<float>(reach.w)};
        run.KeepWithin(start.x, step.x, source.Size().x);
        run.KeepWithin(start.y, step.y, source.Size().y);
        // Counted from where the row enters the texture's box, the points inside the disc land alike however many are
        // left out.
        const Vec2 boxStart = start + step * run.first;
        const float boxFirst = run.first;
        run.KeepWithin(start - centre, step, filledRadius + kSampledReach);
        run.first = std::clamp(run.first, firstInBox, endInBox);
        run.end = std::clamp(run.end, run.first, endInBox);
        const auto length = static_cast<int>(run.end - run.first);
        samples.resize((length + kGroupSize - 1) / kGroupSize);
        source.Sample(boxStart, step, static_cast<int>(run.first - boxFirst), samples);
        BlendRow(At(reach.x + static_cast<int>(run.first), y), length, samples.data(), GroupOf(modulation));
    }
}

void SoftwareBlender::Move(std::span<const SDL_Rect> areas, SDL_Point by) const
{
    SDL_RenderFlush(renderer);
    // Of two areas that share columns, the one that the pixels move towards is moved first, as the other's pixels may
    // be where it takes its own from, and so is such a row of an area. Areas that share none touch nothing of each
    // other.
    // Kept from frame to frame, so that a frame allocates nothing.
    thread_local std::vector<SDL_Rect> order;
    order.assign(areas.begin(), areas.end());
    const auto nearness = [by](const SDL_Rect& area) { return by.y != 0 ? area.y * by.y : area.x * by.x; };
    std::ranges::sort(order, std::greater{}, nearness);
    const std::size_t rowBytes = sizeof(std::uint32_t);
    for (const SDL_Rect& area : order) {
        const auto move = [&](int y) { std::memmove(At(area.x, y), At(area.x - by.x, y - by.y), area.w * rowBytes); };
        if (by.y > 0)
            for (int y = area.y + area.h; y-- > area.y;)
                move(y);
        else
            for (int y = area.y; y < area.y + area.h; ++y)
                move(y);
    }
}

void SoftwareBlender::Pixels(const SDL_Rect& area, std::vector<std::uint32_t>& pixels) const
{
    const SDL_Rect box = Claim(area);
    pixels.resize(static_cast<std::size_t>(box.w) * box.h);
    for (int y = 0; y < box.h; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * box.w], At(box.x, box.y + y), box.w * sizeof(std::uint32_t));
}

void SoftwareBlender::PutBack(const std::vector<std::uint32_t>& pixels, const SDL_Rect& of, const SDL_Rect& area) const
{
    const SDL_Rect box = Claim(area);
    if (SDL_RectEmpty(&box))
        return;
    const std::uint32_t* kept = pixels.data() + static_cast<std::ptrdiff_t>(box.y - of.y) * of.w + (box.x - of.x);
    std::uint32_t* onScreen = At(box.x, box.y);
    // The edge of a card is a pixel wide and many rows tall: a call for each of its pixels would cost far more than it.
    if (box.w == 1) {
        for (int y = 0; y < box.h; ++y, kept += of.w, onScreen += Stride())
            *onScreen = *kept;
        return;
    }
    for (int y = 0; y < box.h; ++y, kept += of.w, onScreen += Stride())
        std::memcpy(onScreen, kept, box.w * sizeof(std::uint32_t));
}

SDL_Rect SoftwareBlender::Claim(const SDL_Rect& area, const SDL_Rect& clip) const
{
    SDL_RenderFlush(renderer);
    const SDL_Rect whole{0, 0, target->w, target->h};
    return Intersection(Intersection(whole, clip), area);
}

SDL_Rect SoftwareBlender::Claim(const SDL_Rect& area) const
{
    return Claim(area, area);
}

std::uint32_t* SoftwareBlender::At(int x, int y) const
{
    return static_cast<std::uint32_t*>(target->pixels) + std::ptrdiff_t{y} * Stride() + x;
}

std::ptrdiff_t SoftwareBlender::Stride() const
{
    return target->pitch / static_cast<int>(sizeof(std::uint32_t));
}

} // namespace pennaro
