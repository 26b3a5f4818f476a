#pragma once

#include "engine/core/geometry.h"
#include "engine/core/sdl_owned.h"
#include "engine/draw/pixel_group.h"

#include <span>

namespace pennaro {

/// Reads a software renderer's texture, which must come from NewTexture, for as long as this lives.
class TexturePixels {
public:
    explicit TexturePixels(SDL_Texture& texture);
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;
    ~TexturePixels();

    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    const std::uint32_t* Row(int row) const { return pixels + std::ptrdiff_t{row} * stride; }
    /// From a pixel to the one below it.
    std::ptrdiff_t Stride() const { return stride; }
    /// Interpolates at evenly spaced points of a line, counted from the centre of the top-left pixel, from the point
    /// `firstPoint` steps past its start on. A point lands where it does however many are left out before it.
    void Sample(Vec2 start, Vec2 step, int firstPoint, std::span<PixelGroup> samples) const;

private:
    struct Corners;

    bool HasAllCorners(int column, int row) const;
    Corners CornersInside(PixelGroup columns, PixelGroup rows) const;
    Corners CornersAtEdge(PixelGroup columns, PixelGroup rows) const;
    PixelGroup AtEdge(SignedGroup columns, SignedGroup rows) const;

    SDL_Texture& texture;
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

} // namespace pennaro
