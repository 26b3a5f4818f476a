/*
 * Compares the steps drawn in one frame with those of the next and checks which rectangles are
 * marked for drawing again. A step pairs a number with the rectangle it covers, and a different
 * number means different content, even in the same place.
 */
#include "engine/draw/changed_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace pennaro {
namespace {

using Steps = std::vector<DrawnStep>;
using Boxes = std::vector<std::array<int, 4>>;

/// In order, as the rectangles of a changed area come in any.
Boxes BoxesOf(const std::vector<SDL_Rect>& rects)
{
    Boxes boxes;
    for (const SDL_Rect& rect : rects)
        boxes.push_back({rect.x, rect.y, rect.w, rect.h});
    std::ranges::sort(boxes);
    return boxes;
}

constexpr SDL_Rect kScreen{0, 0, 100, 100};
constexpr SDL_Rect kLeft{0, 0, 10, 10};
constexpr SDL_Rect kLeftMoved{2, 0, 10, 10};
constexpr SDL_Rect kRight{80, 80, 10, 10};

TEST(ChangedArea, MarksWhatMovedCameOrWentAndWhatChangedPlaces)
{
    const Steps still = {{1, kScreen}, {2, kLeft}, {3, kRight}};
    // In "moved", the old place spans 0 to 10 and the new one 2 to 12, so they merge into one
    // rectangle 12 wide. In "swapped", marking one of the two steps is enough to put the order
    // right.
    const std::tuple<const char*, Steps, std::vector<SDL_Rect>> cases[] = {
        {"moved", {{1, kScreen}, {4, kLeftMoved}, {3, kRight}}, {{0, 0, 12, 10}}},
        {"gone", {{1, kScreen}, {3, kRight}}, {kLeft}},
        {"came", {{1, kScreen}, {2, kLeft}, {3, kRight}, {5, kRight}}, {kRight}},
        {"two apart", {{1, kScreen}, {4, kLeftMoved}, {5, kRight}}, {{0, 0, 12, 10}, kRight}},
        {"swapped", {{1, kScreen}, {3, kRight}, {2, kLeft}}, {kLeft}},
        {"all new", {{9, kScreen}}, {kScreen}},
        // After the others, as a frame's marks are those of the frame before until they are found again.
        {"nothing changed", still, {}},
    };
    std::vector<SDL_Rect> marks;
    for (const auto& [story, now, expected] : cases) {
        ChangedArea(still, now, marks);
        EXPECT_EQ(BoxesOf(marks), BoxesOf(expected)) << story;
    }
}

TEST(ChangedArea, ManyScatteredChangesBecomeOneRectangle)
{
    Steps before;
    Steps now;
    for (int index = 0; index < 20; ++index) {
        // The rectangles keep their places and just the numbers differ, so all twenty count as
        // changed. The last one starts at 95 and is 2 wide, which makes the single rectangle 97 by
        // 97.
        before.push_back({static_cast<std::uint64_t>(index), {index * 5, index * 5, 2, 2}});
        now.push_back({static_cast<std::uint64_t>(index + 100), {index * 5, index * 5, 2, 2}});
    }
    std::vector<SDL_Rect> marks;
    ChangedArea(before, now, marks);
    EXPECT_EQ(BoxesOf(marks), (Boxes{{0, 0, 97, 97}}));
}

} // namespace
} // namespace pennaro
