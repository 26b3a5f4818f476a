/*
 * Finds the point of a shape that lies farthest from its edge, by testing a grid of points. Sample
 * sorts the grid into inside and outside, and DeepestPoint picks the inside point whose nearest
 * outside point is farthest away. The answer is a grid point, so it is as fine as the grid's
 * spacing.
 */
#include "gameplay/paint/deepest_point.h"

#include <algorithm>
#include <vector>

namespace pennaro {
namespace {

constexpr int kSamples = 41;

struct Samples {
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
};

/// The outermost samples lie on the area's border, which counts as an edge.
Samples Sample(const Rect& area, const std::function<bool(Vec2)>& isInShape)
{
    constexpr int kLast = kSamples - 1;
    Samples samples;
    for (int row = 0; row <= kLast; ++row)
        for (int column = 0; column <= kLast; ++column) {
            // Runs from 0 to 1 with both ends included, so in an area 400 wide the columns are 10
            // apart.
            const Vec2 share = Vec2{static_cast<float>(column), static_cast<float>(row)} / kLast;
            const Vec2 point = Lerp(area.min, area.max, share);
            const bool onBorder = row % kLast == 0 || column % kLast == 0;
            (!onBorder && isInShape(point) ? samples.inside : samples.outside).push_back(point);
        }
    return samples;
}

float SquaredDistance(Vec2 one, Vec2 other)
{
    const Vec2 gap = one - other;
    return gap.x * gap.x + gap.y * gap.y;
}

} // namespace

Vec2 DeepestPoint(const Rect& area, const std::function<bool(Vec2)>& isInShape)
{
    // Of the equally deep points along a stripe, the one nearest the middle wins.
    constexpr float kPullOfMiddle = 0.001f;
    const Samples samples = Sample(area, isInShape);
    Vec2 deepest = area.Centre();
    // Lower than any score in an area of some size, so the first inside point is taken. With none,
    // the centre is returned, even though it is outside the shape.
    float best = -SquaredDistance(area.min, area.max);
    for (const Vec2 point : samples.inside) {
        float depth = SquaredDistance(area.min, area.max);
        // Compares each inside point with each outside one: for 1681 samples that is about 706,000
        // distances at worst, when the halves are equal.
        for (const Vec2 outer : samples.outside)
            depth = std::min(depth, SquaredDistance(point, outer));
        // Distances stay squared, which keeps their order. A point 20 from the centre loses 0.4,
        // enough to settle a tie but little against real differences in depth.
        if (const float score = depth - kPullOfMiddle * SquaredDistance(point, area.Centre()); score > best) {
            best = score;
            deepest = point;
        }
    }
    return deepest;
}

} // namespace pennaro
