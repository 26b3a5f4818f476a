#include "engine/draw/resample.h"

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

// The four channels of a pixel side by side, so that the compiler works on them at once.
using Channels = float __attribute__((vector_size(16)));
using WholeChannels = int __attribute__((vector_size(16)));

Channels Premultiplied(std::uint32_t pixel)
{
    const auto bits = static_cast<int>(pixel);
    const WholeChannels whole{bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF, 1};
    return __builtin_convertvector(whole, Channels) * static_cast<float>(pixel >> 24);
}

std::uint32_t Packed(Channels premultiplied)
{
    const float alpha = premultiplied[3];
    if (alpha < 0.5f)
        return 0;
    const auto whole = __builtin_convertvector(premultiplied / alpha + 0.5f, WholeChannels);
    return static_cast<std::uint32_t>(std::min(255.0f, alpha + 0.5f)) << 24 | whole[2] << 16 | whole[1] << 8 | whole[0];
}

/// One direction of a picture: two borders and the middle between them.
struct Axis {
    int length;
    float nearBorder;
    float farBorder;

    float Middle() const { return static_cast<float>(length) - nearBorder - farBorder; }
};

float SourcePosition(float position, const Axis& source, const Axis& result)
{
    if (position < result.nearBorder)
        return position * source.nearBorder / result.nearBorder;
    if (const float toEnd = static_cast<float>(result.length) - position; toEnd < result.farBorder)
        return static_cast<float>(source.length) - toEnd * source.farBorder / result.farBorder;
    const float share = result.Middle() > 0 ? (position - result.nearBorder) / result.Middle() : 0;
    return source.nearBorder + std::clamp(share, 0.0f, 1.0f) * source.Middle();
}

/// The run of source pixels that make one pixel of the result, and how much each of them counts.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

Footprint FootprintOf(float from, float to, int sourceLength)
{
    // Never narrower than a pixel: that turns the average into a linear interpolation.
    const auto length = static_cast<float>(sourceLength);
    const float width = std::clamp(to - from, 1.0f, length);
    const float start = std::clamp((from + to - width) / 2, 0.0f, length - width);
    const float end = std::min(start + width, length);
    Footprint footprint{static_cast<int>(start)};
    for (float edge = std::floor(start); edge < end; ++edge)
        footprint.weights.push_back((std::min(edge + 1, end) - std::max(edge, start)) / width);
    return footprint;
}

std::vector<Footprint> Footprints(const Axis& source, const Axis& result)
{
    // Measured just inside each pixel, so that where two borders meet, neither takes in the middle that has vanished.
    constexpr float kInset = 0.001f;
    std::vector<Footprint> footprints;
    for (int index = 0; index < result.length; ++index) {
        const auto edge = static_cast<float>(index);
        footprints.push_back(FootprintOf(SourcePosition(edge + kInset, source, result),
                                         SourcePosition(edge + 1 - kInset, source, result), source.length));
    }
    return footprints;
}

void BlendRows(const Picture& source, const Footprint& rows, std::vector<Channels>& blended)
{
    std::ranges::fill(blended, Channels{});
    const std::uint32_t* pixel = &source.pixels[static_cast<std::size_t>(rows.first) * source.width];
    for (const float weight : rows.weights) {
        // Most pixels of flat artwork repeat their neighbour.
        std::uint32_t previous = 0;
        Channels share{};
        for (Channels& sum : blended) {
            if (*pixel != previous)
                share = Premultiplied(*pixel) * weight;
            previous = *pixel++;
            sum += share;
        }
    }
}

std::uint32_t BlendColumns(const std::vector<Channels>& row, const Footprint& columns)
{
    Channels sum{};
    const Channels* pixel = &row[columns.first];
    for (const float weight : columns.weights)
        sum += *pixel++ * weight;
    return Packed(sum);
}

} // namespace

Picture Resample(const Picture& source, int width, int height, const Slicing& slicing)
{
    const auto& [from, to] = slicing;
    if (width == source.width && height == source.height && from == to)
        return source;
    const auto columns = Footprints({source.width, from.left, from.right}, {width, to.left, to.right});
    const auto rows = Footprints({source.height, from.top, from.bottom}, {height, to.top, to.bottom});

    Picture result{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    std::uint32_t* pixel = result.pixels.data();
    std::vector<Channels> blended(source.width);
    for (const Footprint& row : rows) {
        BlendRows(source, row, blended);
        for (const Footprint& column : columns)
            *pixel++ = BlendColumns(blended, column);
    }
    return result;
}

} // namespace pennaro
