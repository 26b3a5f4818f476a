/*
 * Checks that the ways of drawing a picture in software agree to the pixel, and that the texture
 * cache describes and keeps its pictures as drawing needs. The blending tests share one surface, a
 * renderer on it, a cache holding one disc, and a blender. Each draws the disc in two ways over
 * the same stripes and compares the results exactly. The cache tests set up a small surface and
 * renderer of their own and look at what the cache holds.
 */
#include "engine/draw/quad.h"
#include "engine/draw/software_blender.h"
#include "engine/draw/texture_cache.h"
#include "support/round_card.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace pennaro {
namespace {

constexpr int kSide = 48;

/// A disc of many colours with a soft rim, in a square whose corners are clear.
Picture Disc()
{
    Picture picture{kSide, kSide};
    const float centre = (kSide - 1) / 2.0f;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float distance = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre);
            // Opaque up to 21 pixels from the centre and clear from 22 on. At a distance of 21.5
            // the clamp gives 0.5, and so an alpha of 127.
            const auto alpha = static_cast<std::uint32_t>(std::clamp(kSide / 2.0f - 2 - distance, 0.0f, 1.0f) * 255);
            picture.pixels.push_back(alpha << 24 | static_cast<std::uint32_t>(x * 5) << 16 | (y * 5) << 8 | 0x80);
        }
    return picture;
}

class SoftwareBlending : public testing::Test {
protected:
    /// What `draw` leaves on a background of stripes.
    std::vector<std::uint32_t> Drawn(const std::function<void()>& draw) const
    {
        // The stripes are painted anew on each call, or the second of two drawings would mix with
        // the first. Every row has its own colour, so a shift by a row shows; at row 79 red is 16
        // + 237 = 253, still short of a carry into alpha.
        for (int y = 0; y < surface->h; ++y) {
            const SDL_Rect stripe{0, y, surface->w, 1};
            SDL_FillRect(surface.get(), &stripe, 0xFF102030 + static_cast<std::uint32_t>(y) * 0x030201);
        }
        draw();
        std::vector<std::uint32_t> pixels;
        blender->Pixels(whole, pixels);
        return pixels;
    }

    // Members are built in this order and destroyed in reverse: the renderer draws on the surface,
    // the cache uses the renderer, and disc refers to a texture that the cache holds.
    SdlOwned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_XRGB8888)};
    SdlOwned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    TextureCache textures{*renderer};
    const TextureCache::Texture& disc = textures.Add(1, Disc(), kWhite);
    std::optional<SoftwareBlender> blender = SoftwareBlender::For(*renderer, surface.get());
    const SDL_Rect whole{0, 0, 80, 80};
};

TEST_F(SoftwareBlending, ATurnedDiscShowsAllOfItsRimThoughItsClearCornersAreNotSampled)
{
    ASSERT_TRUE(blender);
    EXPECT_LT(disc.filledRadius, kSide / 2.0f);
    const Rect area{{0, 0}, {kSide, kSide}};
    for (const float degrees : {3.0f, 30.0f, 45.0f, 137.0f, 271.5f})
        for (const float shift : {0.0f, 0.3f, 0.5f})
            for (const float scale : {1.0f, 0.8f, 1.3f}) {
                const Quad quad(area, Transform::From({16 + shift, 64 - shift}, {scale, -scale}, degrees));
                const auto warped = [&](float filledRadius) {
                    return Drawn([&] { blender->Warp(*disc.handle, filledRadius, quad, {255, 255, 255, 255}, whole); });
                };
                // A radius of 96 reaches past the corners, which lie about 34 from the middle, so
                // the second drawing leaves nothing out and shows what the first has to match.
                EXPECT_EQ(warped(disc.filledRadius), warped(kSide * 2))
                    << degrees << "° moved " << shift << " scaled " << scale;
            }
}

TEST_F(SoftwareBlending, ATurnedDiscDrawnInPiecesIsWhatDrawingItWholeGives)
{
    // Around the pixels that a frame moves, a turned picture is drawn again in the pieces that are left, and those
    // must sample it where drawing it whole does: else the frame would differ from a whole repaint.
    ASSERT_TRUE(blender);
    const Rect area{{0, 0}, {kSide, kSide}};
    // The pieces tile all 80 by 80 pixels without overlap: from row 21 down, 33 + 2 + 45 columns,
    // the last of them split into 40 + 19 rows. A rim pixel in two pieces would be blended twice,
    // and one in none would keep its stripe.
    const SDL_Rect pieces[] = {{0, 0, 80, 21}, {0, 21, 33, 59}, {33, 21, 2, 59}, {35, 21, 45, 40}, {35, 61, 45, 19}};
    for (const float degrees : {3.0f, 24.0f, 137.0f})
        for (const float shift : {0.0f, 0.3f})
            for (const float scale : {0.8f, 1.3f}) {
                const Quad quad(area, Transform::From({16 + shift, 64 - shift}, {scale, -scale}, degrees));
                const auto inPieces = [&](std::span<const SDL_Rect> clips) {
                    return Drawn([&] {
                        for (const SDL_Rect& clip : clips)
                            blender->Warp(*disc.handle, disc.filledRadius, quad, {255, 255, 255, 255}, clip);
                    });
                };
                EXPECT_EQ(inPieces(pieces), inPieces(std::span(&whole, 1)))
                    << degrees << "° moved " << shift << " scaled " << scale;
            }
}

TEST_F(SoftwareBlending, APictureCopiedByTheRunsOfItsRowsIsWhatLayingItOverGives)
{
    ASSERT_TRUE(blender);
    const SDL_Rect clips[] = {whole, {30, 0, 9, 80}, {0, 20, 21, 30}, {50, 10, 30, 60}};
    // At alpha 128 even the filled middle has to mix with the stripes, so its runs cannot be
    // copied as they are.
    const SDL_Color modulations[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255}};
    for (const SDL_Rect& clip : clips)
        for (const SDL_Color modulation : modulations)
            for (const SDL_Point at : {SDL_Point{5, 7}, SDL_Point{40, -10}}) {
                // At 40, -10 the picture hangs over the top and right edges, and the clips that
                // end before columns 21 and 39 miss it altogether; there both ways must leave the
                // stripes alone.
                const SDL_Rect area{at.x, at.y, kSide, kSide};
                const auto copied = [&](std::span<const RowRuns> runs) {
                    return Drawn([&] { blender->Copy(*disc.handle, runs, area, modulation, clip); });
                };
                EXPECT_EQ(copied(disc.rowRuns), copied({})) << clip.x << ' ' << clip.w << " at " << at.x;
            }
}

TEST(TextureCache, TheOpaqueBoxesOfACardLeaveOnlyTheRowsOfItsCornersOutside)
{
    // What lies outside the boxes is drawn again wherever the card moves, a piece for each stretch of a row: a column
    // a pixel wide down each side would cost more than the corners.
    constexpr int kWidth = 60;
    constexpr int kHeight = 40;
    constexpr int kRadius = 8;
    SdlOwned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_XRGB8888)};
    SdlOwned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    TextureCache textures{*renderer};
    const Picture card = RoundCard(kWidth, kHeight, kRadius, [](int x, int y) {
        return static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y);
    });
    const auto& boxes = textures.Add(1, card, kWhite).opaqueBoxes;
    const auto isWithin = [](const OpaqueBox& box, int x, int y) {
        return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
    };
    int rowsLeftOutside = 0;
    for (int y = 0; y < kHeight; ++y) {
        bool isLeftOutside = false;
        for (int x = 0; x < kWidth; ++x) {
            const bool isInABox = isWithin(boxes[0], x, y) || isWithin(boxes[1], x, y);
            isLeftOutside = isLeftOutside || !isInABox;
            if (isInABox) {
                EXPECT_GE(card.pixels[y * kWidth + x], 0xFF000000) << x << ", " << y;
            }
        }
        rowsLeftOutside += isLeftOutside;
    }
    // Rows 0 to 7 and 32 to 39 hold the corners. The 24 rows between must be covered over all 60
    // columns by the two boxes together.
    EXPECT_EQ(rowsLeftOutside, 2 * kRadius);
    EXPECT_GE(boxes[0].width * boxes[0].height, boxes[1].width * boxes[1].height);
}

TEST(TextureCache, ATextureUsedAgainUnlookedForOutlivesOlderOnesWhenSomeMustGo)
{
    SdlOwned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_XRGB8888)};
    SdlOwned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    TextureCache textures{*renderer};
    const auto square = [] { return Picture{8, 8, std::vector<std::uint32_t>(64, 0xFF204060)}; };
    // The first is the older, and would go first; but a node drawn again from what it kept uses it still.
    textures.Add(1, square(), kWhite);
    // This budget holds both small squares, so nothing is dropped; the call only puts the two
    // additions in different frames.
    textures.EndFrame(1 << 20);
    textures.Add(2, square(), kWhite);
    textures.EndFrame(1 << 20);
    textures.UseAgain(1);
    // Both squares have the same size, so half of the bytes held leaves room for one of them.
    textures.EndFrame(textures.Bytes() / 2);
    EXPECT_NE(textures.Find(1), nullptr);
    EXPECT_EQ(textures.Find(2), nullptr);
}

} // namespace
} // namespace pennaro
