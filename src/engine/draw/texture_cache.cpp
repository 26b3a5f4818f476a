#include "engine/draw/texture_cache.h"

#include "engine/core/geometry.h"
#include "engine/draw/sdl_color.h"
#include "engine/draw/sdl_renderer.h"

#include <SDL_render.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>
#include <tuple>
#include <utility>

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

/// The columns of a row from its first pixel that is not clear to after its last; both 0 for a clear row.
std::pair<int, int> SeenColumns(std::span<const std::uint32_t> row)
{
    const auto isSeen = [](std::uint32_t pixel) { return (pixel & kAlphaBits) != 0; };
    const auto first = std::ranges::find_if(row, isSeen);
    if (first == row.end())
        return {0, 0};
    const auto last = std::find_if(row.rbegin(), std::make_reverse_iterator(first), isSeen);
    return {static_cast<int>(first - row.begin()), static_cast<int>(last.base() - row.begin())};
}

std::span<const std::uint32_t> RowOf(const Picture& picture, int row)
{
    return std::span(picture.pixels).subspan(static_cast<std::size_t>(row) * picture.width, picture.width);
}

/// Counted between the centres of pixels. In each row the farthest pixel is at one end of what is not clear there.
float FilledRadius(const Picture& picture)
{
    const float centreX = static_cast<float>(picture.width - 1) / 2;
    const float centreY = static_cast<float>(picture.height - 1) / 2;
    float farthest = 0;
    for (int row = 0; row < picture.height; ++row) {
        const auto [first, end] = SeenColumns(RowOf(picture, row));
        if (first == end)
            continue;
        for (const int column : {first, end - 1}) {
            const Vec2 offset{static_cast<float>(column) - centreX, static_cast<float>(row) - centreY};
            farthest = std::max(farthest, offset.Length());
        }
    }
    return farthest;
}

std::vector<RowRuns> RowRunsOf(const Picture& picture)
{
    const auto isOpaque = [](std::uint32_t pixel) { return pixel >= kAlphaBits; };
    std::vector<RowRuns> runs(picture.height);
    for (int row = 0; row < picture.height; ++row) {
        const std::span<const std::uint32_t> pixels = RowOf(picture, row);
        RowRuns& each = runs[row];
        std::tie(each.seenFirst, each.seenEnd) = SeenColumns(pixels);
        for (auto first = std::ranges::find_if(pixels, isOpaque); first != pixels.end();
             first = std::find_if(first, pixels.end(), isOpaque)) {
            const auto last = std::find_if_not(first, pixels.end(), isOpaque);
            if (last - first > each.end - each.first) {
                each.first = static_cast<int>(first - pixels.begin());
                each.end = static_cast<int>(last - pixels.begin());
            }
            first = last;
        }
    }
    return runs;
}

/// Where the opaque run of a row holds those of the rows around it, the rectangles that they all cover. Rows are tried
/// at intervals, which finds the whole of a box with rounded corners and costs little for a tall picture.
std::vector<OpaqueBox> OpaqueBoxesAround(const std::vector<RowRuns>& runs)
{
    constexpr int kRowsTried = 32;
    const int height = static_cast<int>(runs.size());
    const auto holds = [](const RowRuns& outer, const RowRuns& inner) {
        return outer.first <= inner.first && outer.end >= inner.end;
    };
    std::vector<OpaqueBox> boxes;
    for (int row = 0; row < height; row += std::max(1, height / kRowsTried)) {
        const RowRuns run = runs[row];
        int top = row;
        int bottom = row + 1;
        while (top > 0 && holds(runs[top - 1], run))
            --top;
        while (bottom < height && holds(runs[bottom], run))
            ++bottom;
        if (run.end > run.first)
            boxes.push_back({run.first, top, run.end - run.first, bottom - top});
    }
    return boxes;
}

int Area(const OpaqueBox& box)
{
    return box.width * box.height;
}

/// The rows of a picture of this width in which the two boxes leave no pixel outside them.
int RowsCovered(const OpaqueBox& one, const OpaqueBox& other, int width)
{
    const auto spansAll = [width](int left, int right) { return left <= 0 && right >= width; };
    const auto spans = [&spansAll](const OpaqueBox& box) { return spansAll(box.x, box.x + box.width); };
    const int sharedTop = std::max(one.y, other.y);
    const int sharedBottom = std::min(one.y + one.height, other.y + other.height);
    const bool touch = std::max(one.x, other.x) <= std::min(one.x + one.width, other.x + other.width);
    const bool spanTogether =
        touch && spansAll(std::min(one.x, other.x), std::max(one.x + one.width, other.x + other.width));
    // The rows that each spans alone, and those that they span side by side.
    std::array<std::pair<int, int>, 3> covered{};
    std::size_t count = 0;
    for (const OpaqueBox* box : {&one, &other})
        if (spans(*box))
            covered[count++] = {box->y, box->y + box->height};
    if (spanTogether && sharedBottom > sharedTop)
        covered[count++] = {sharedTop, sharedBottom};
    const std::span spanned(covered.data(), count);
    std::ranges::sort(spanned);
    int rows = 0;
    int reached = std::numeric_limits<int>::min();
    for (const auto& [top, bottom] : spanned) {
        rows += std::max(0, bottom - std::max(top, reached));
        reached = std::max(reached, bottom);
    }
    return rows;
}

int UnionArea(const OpaqueBox& one, const OpaqueBox& other)
{
    const int across = std::min(one.x + one.width, other.x + other.width) - std::max(one.x, other.x);
    const int down = std::min(one.y + one.height, other.y + other.height) - std::max(one.y, other.y);
    return Area(one) + Area(other) - std::max(0, across) * std::max(0, down);
}

/// Two of the rectangles that all of a picture's opaque runs cover, the larger first: the pair that leaves the fewest
/// rows with pixels outside them, and of those the one that covers the most. What they leave is drawn again where the
/// picture moves, a piece for each row's stretch, so the rows count more than the pixels: of a box with rounded corners
/// whose sides are opaque but near the corners, the pair is the rows between the corners and a tall box between the
/// corners' columns, which leaves only the corners, not a column of a pixel down each side.
std::array<OpaqueBox, 2> OpaqueBoxesOf(const std::vector<RowRuns>& runs, int width)
{
    std::vector<OpaqueBox> boxes = OpaqueBoxesAround(runs);
    boxes.push_back({});
    std::array<OpaqueBox, 2> best{};
    const auto score = [width](const OpaqueBox& one, const OpaqueBox& other) {
        return std::pair{RowsCovered(one, other, width), UnionArea(one, other)};
    };
    for (std::size_t one = 0; one < boxes.size(); ++one)
        for (std::size_t other = one; other < boxes.size(); ++other)
            if (score(boxes[one], boxes[other]) > score(best[0], best[1]))
                best = {boxes[one], boxes[other]};
    if (Area(best[1]) > Area(best[0]))
        std::swap(best[0], best[1]);
    return best;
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
    std::vector<RowRuns> runs = isOpaque ? std::vector<RowRuns>{} : RowRunsOf(picture);
    const std::array<OpaqueBox, 2> opaqueBoxes =
        isOpaque ? std::array{OpaqueBox{0, 0, picture.width, picture.height}, OpaqueBox{}}
                 : OpaqueBoxesOf(runs, picture.width);
    return textures[key] = {std::move(handle),     isOpaque,        size,       frame, key,
                            FilledRadius(picture), std::move(runs), opaqueBoxes};
}

void TextureCache::EndFrame(std::size_t budgetBytes)
{
    if (bytes > budgetBytes)
        for (const std::uint64_t key : usedAgain)
            textures.at(key).lastFrame = frame;
    usedAgain.clear();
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
