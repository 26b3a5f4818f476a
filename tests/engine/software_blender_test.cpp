#include "engine/draw/quad.h"
#include "engine/draw/software_blender.h"
#include "engine/draw/texture_cache.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
            const auto alpha = static_cast<std::uint32_t>(std::clamp(kSide / 2.0f - 2 - distance, 0.0f, 1.0f) * 255);
            picture.pixels.push_back(alpha << 24 | static_cast<std::uint32_t>(x * 5) << 16 | (y * 5) << 8 | 0x80);
        }
    return picture;
}

class Warping : public testing::Test {
protected:
    std::vector<std::uint32_t> Warped(float filledRadius, const Quad& quad) const
    {
        const SDL_Rect whole{0, 0, surface->w, surface->h};
        SDL_RenderSetClipRect(renderer.get(), &whole);
        SDL_FillRect(surface.get(), nullptr, 0xFF405060);
        blender->Warp(*disc.handle, filledRadius, quad, {255, 255, 255, 255});
        return blender->Pixels(whole);
    }

    SdlOwned<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 32, SDL_PIXELFORMAT_XRGB8888)};
    SdlOwned<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    TextureCache textures{*renderer};
    const TextureCache::Texture& disc = textures.Add(1, Disc(), kWhite);
    std::optional<SoftwareBlender> blender = SoftwareBlender::For(*renderer, surface.get());
};

TEST_F(Warping, ATurnedDiscShowsAllOfItsRimThoughItsClearCornersAreNotSampled)
{
    ASSERT_TRUE(blender);
    EXPECT_LT(disc.filledRadius, kSide / 2.0f);
    const Rect area{{0, 0}, {kSide, kSide}};
    for (const float degrees : {3.0f, 30.0f, 45.0f, 137.0f, 271.5f})
        for (const float shift : {0.0f, 0.3f, 0.5f})
            for (const float scale : {1.0f, 0.8f, 1.3f}) {
                const Quad quad(area, Transform::From({16 + shift, 64 - shift}, {scale, -scale}, degrees));
                EXPECT_EQ(Warped(disc.filledRadius, quad), Warped(kSide * 2, quad))
                    << degrees << "° moved " << shift << " scaled " << scale;
            }
}

} // namespace
} // namespace pennaro
