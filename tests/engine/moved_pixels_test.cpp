#include "engine/draw/moved_pixels.h"
#include "engine/draw/rect_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace pennaro {
namespace {

using Boxes = std::vector<std::array<int, 4>>;

constexpr SDL_Rect kScreen{0, 0, 100, 100};

Boxes AreasOf(const MovedPixels& moved)
{
    Boxes boxes;
    for (const MovedPixels::Area& area : moved.areas)
        boxes.push_back({area.pixels.x, area.pixels.y, area.pixels.w, area.pixels.h});
    std::ranges::sort(boxes);
    return boxes;
}

MovedPixels FindMoved(std::span<const PlacedStep> before, std::span<const PlacedStep> now)
{
    MovedPixels moved;
    FindMovedPixels(before, now, kScreen, moved);
    return moved;
}

PlacedStep Opaque(std::uint64_t form, SDL_Rect place)
{
    return {form, place, kScreen, {place}};
}

PlacedStep Clear(std::uint64_t form, SDL_Rect place)
{
    return {form, place, kScreen, {}};
}

/// A list's card with a label on it over the background, and a bar over the bottom of the screen.
std::vector<PlacedStep> Frame(int cardTop, int labelTop)
{
    return {Opaque(1, kScreen), Opaque(2, {0, cardTop, 60, 40}), Clear(3, {10, labelTop, 20, 10}),
            Clear(4, {0, 80, 100, 20})};
}

TEST(MovedPixels, WhatMovedWithTheCardStaysWhereNothingElseDrewOverIt)
{
    const std::vector<PlacedStep> before = Frame(50, 60);
    const std::tuple<const char*, std::vector<PlacedStep>, SDL_Point, Boxes> cases[] = {
        // What the bar covered in the last frame is drawn again; it is drawn over the rest.
        {"up by ten", Frame(40, 50), {0, -10}, {{0, 40, 60, 30}}},
        {"down by five", Frame(55, 65), {0, 5}, {{0, 55, 60, 25}}},
        // The label lands a pixel apart from the card, so where it was and where it is are drawn again, and so are
        // pieces too small to be worth moving.
        {"label a pixel apart", Frame(40, 49), {0, -10}, {{0, 40, 60, 9}, {0, 60, 60, 10}, {30, 49, 30, 10}}},
        // After the others, as what a frame moved is what the frame before moved until it is found again.
        {"nothing moved", before, {}, {}},
    };
    MovedPixels moved;
    for (const auto& [story, now, by, expected] : cases) {
        FindMovedPixels(before, now, kScreen, moved);
        EXPECT_EQ(AreasOf(moved), expected) << story;
        EXPECT_EQ((std::array{moved.by.x, moved.by.y}), (std::array{by.x, by.y})) << story;
    }
}

TEST(MovedPixels, OnlyWhatShowedInBothFramesIsMovedAtTheEdgeOfAClip)
{
    // A card at the bottom of a list, half below the list's clip, comes up by ten pixels: the rows that the clip hid
    // in the last frame are drawn, and the picture on it moves with it although its own clip, cut by the list's, grows.
    static constexpr SDL_Rect kList{0, 0, 100, 60};
    const auto frame = [](int top) {
        const SDL_Rect picture{20, top + 5, 30, 30};
        return std::vector<PlacedStep>{Opaque(1, kScreen),
                                       {2, {0, top, 60, 40}, kList, {0, top, 60, 40}},
                                       {3, picture, Intersection(picture, kList), {}}};
    };
    const MovedPixels moved = FindMoved(frame(40), frame(30));
    EXPECT_EQ(AreasOf(moved), (Boxes{{0, 30, 60, 20}}));
}

TEST(MovedPixels, WhatComesIntoSightOrGoesOutOfItDoesNotStopTheMoveOfTheRest)
{
    // A card at the top of a list, with a title near its top and a badge lower down, scrolls by ten pixels: its title
    // goes out of sight above the list's clip, or comes into it, while the badge moves along with the card.
    static constexpr SDL_Rect kList{0, 20, 100, 80};
    const auto frame = [](int top) {
        std::vector<PlacedStep> steps{Opaque(1, kScreen), {2, {0, top, 60, 40}, kList, {{0, top, 60, 40}}}};
        if (const SDL_Rect title{10, top + 2, 20, 6}; Overlaps(title, kList))
            steps.push_back({3, title, kList, {}});
        steps.push_back({4, {10, top + 25, 20, 10}, kList, {}});
        return steps;
    };
    const std::tuple<const char*, int, int, Boxes> cases[] = {
        {"the title goes out of sight", 15, 5, {{0, 20, 60, 25}}},
        // The title is drawn where it comes in, and the rows that the clip hid in the last frame.
        {"the title comes into sight", 5, 15, {{0, 30, 60, 25}}},
    };
    for (const auto& [story, before, now, expected] : cases)
        EXPECT_EQ(AreasOf(FindMoved(frame(before), frame(now))), expected) << story;
}

TEST(MovedPixels, AStepThatStayedIsNotTakenForALikeThatMoved)
{
    const std::vector<PlacedStep> before = {Opaque(1, kScreen), Opaque(2, {0, 0, 40, 40}), Opaque(2, {50, 50, 40, 40})};
    const std::vector<PlacedStep> now = {Opaque(1, kScreen), Opaque(2, {0, 0, 40, 40}), Opaque(2, {50, 45, 40, 40})};
    EXPECT_EQ(AreasOf(FindMoved(before, now)), (Boxes{{50, 45, 40, 40}}));
    // Pixels are moved along a row or a column only.
    const std::vector<PlacedStep> aslant = {Opaque(1, kScreen), Opaque(2, {0, 0, 40, 40}), Opaque(2, {45, 45, 40, 40})};
    EXPECT_TRUE(FindMoved(before, aslant).areas.empty());
}

TEST(MovedPixels, ARowThatWrapsRoundIsNotTakenForTheRowsThatScrolled)
{
    // A list's rows are cards with a label. Scrolled down by six pixels, the bottom row leaves the screen and comes
    // back above the top one to show the next level: its steps still come first, and are as many and alike.
    const auto frame = [](int wrapped, int top) {
        return std::vector<PlacedStep>{Opaque(1, kScreen),
                                       Opaque(2, {0, wrapped, 60, 40}),
                                       Opaque(2, {0, top, 60, 40}),
                                       Clear(3, {10, top + 10, 20, 10}),
                                       Opaque(2, {0, top + 44, 60, 40}),
                                       Clear(3, {10, top + 54, 20, 10})};
    };
    const MovedPixels moved = FindMoved(frame(88, 0), frame(-38, 6));
    EXPECT_EQ(AreasOf(moved), (Boxes{{0, 6, 60, 40}, {0, 50, 60, 40}}));
    EXPECT_EQ((std::array{moved.by.x, moved.by.y}), (std::array{0, 6}));
}

} // namespace
} // namespace pennaro
