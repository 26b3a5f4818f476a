#include "engine/widgets/image.h"

#include "engine/core/fingerprint.h"
#include "engine/draw/painter.h"
#include "engine/draw/resample.h"

#include <algorithm>
#include <bit>

namespace pennaro {
namespace {

/// The sprite's borders in pixels, when it is shown at `size` canvas units on `pixels` pixels.
Margins ShownBorder(const Margins& border, Vec2 size, Vec2 pixels)
{
    // All four shrink together when they do not fit, which keeps corners round.
    const float crowding =
        std::max({1.0f, (border.left + border.right) / size.x, (border.top + border.bottom) / size.y});
    const Vec2 scale = pixels / size / crowding;
    return {border.left * scale.x, border.top * scale.y, border.right * scale.x, border.bottom * scale.y};
}

/// How the sprite is cut, where it is shown at `size` canvas units on a texture of this many pixels.
Slicing SlicingOf(const Sprite& sprite, Vec2 size, int width, int height)
{
    const Vec2 pixels{static_cast<float>(width), static_cast<float>(height)};
    return {sprite.Border(), ShownBorder(sprite.Border(), size, pixels)};
}

Artwork ArtworkOf(const Sprite& sprite, Vec2 size)
{
    // Layout arithmetic leaves noise in the last bits of a size, which must not make it another picture.
    const Vec2 shape = sprite.IsSliced() ? size + Vec2{0.51f, 0.51f} : Vec2{};
    // Captures this small fit within the functions themselves, so that a frame's images allocate nothing.
    const auto render = [&sprite, size](int width, int height) {
        return Resample(*sprite.Pixels(), width, height, SlicingOf(sprite, size, width, height));
    };
    const auto renderAnywhere = [&sprite, size](int width, int height) {
        return [pixels = sprite.PixelsAnywhere(), width, height, shown = SlicingOf(sprite, size, width, height)] {
            return Resample(*pixels(), width, height, shown);
        };
    };
    return {Fingerprint(sprite.Key(), static_cast<int>(shape.x), static_cast<int>(shape.y)), render, renderAnywhere};
}

} // namespace

void Image::SetSprite(SpriteRef value)
{
    if (value != sprite) {
        alphas.clear();
        drawn.reset();
    }
    node.Change(sprite, value);
}

void Image::SetFillAmount(float amount)
{
    // Written so that a share of nothing, 0 / 0, is an empty bar.
    node.Change(fill, amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

void Image::Draw(Painter& painter, const Placement& placement)
{
    if (!sprite || fill <= 0 || placement.bounds.IsEmpty())
        return;
    Placement shown = placement;
    shown.tint = shown.tint * tint;
    const Rect area = SpriteArea(placement.bounds);
    const Rect visible = FilledPart(area.Intersection(placement.bounds));
    if (sprite->IsSliced())
        painter.Draw(ArtworkAt(visible.Size()), visible, shown);
    else if (fill < 1 || aspect == Aspect::cover)
        painter.DrawWithin(ArtworkAt(area.Size()), area, visible, shown);
    else
        painter.Draw(ArtworkAt(area.Size()), area, shown);
}

const Artwork& Image::ArtworkAt(Vec2 size)
{
    // Compared bit for bit, as the artwork is made from these bits.
    if (!drawn || std::bit_cast<std::uint64_t>(drawn->size) != std::bit_cast<std::uint64_t>(size))
        drawn = Drawn{size, ArtworkOf(*sprite, size)};
    return drawn->artwork;
}

Rect Image::SpriteArea(const Rect& bounds) const
{
    if (aspect == Aspect::stretch)
        return bounds;
    const Vec2 room = bounds.Size() / sprite->Size();
    const Vec2 half =
        sprite->Size() / 2 * (aspect == Aspect::fit ? std::min(room.x, room.y) : std::max(room.x, room.y));
    return {bounds.Centre() - half, bounds.Centre() + half};
}

Rect Image::FilledPart(Rect area) const
{
    area.max = Lerp(area.min, area.max, fillFrom == Edge::left ? Vec2{fill, 1} : Vec2{1, fill});
    return area;
}

bool Image::Covers(Vec2 localPoint) const
{
    if (alphaHitThreshold <= 0 || !sprite)
        return true;
    const Rect area = SpriteArea(node.Bounds());
    return area.Contains(localPoint) && AlphaAt((localPoint - area.min) / area.Size()) >= alphaHitThreshold;
}

float Image::AlphaAt(Vec2 share) const
{
    if (alphas.empty()) {
        const SharedPicture picture = sprite->Pixels();
        alphas.resize(picture->pixels.size());
        std::ranges::transform(picture->pixels, alphas.begin(), [](std::uint32_t pixel) { return pixel >> 24; });
    }
    const Vec2 size = sprite->Size();
    const auto column = static_cast<std::size_t>(std::min(share.x * size.x, size.x - 1));
    const auto row = static_cast<std::size_t>(std::min((1 - share.y) * size.y, size.y - 1));
    const std::size_t index = row * static_cast<std::size_t>(size.x) + column;
    // A damaged file has fewer pixels than its head promises.
    return index < alphas.size() ? static_cast<float>(alphas[index]) / 255 : 0;
}

} // namespace pennaro
