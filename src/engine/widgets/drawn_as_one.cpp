#include "engine/widgets/drawn_as_one.h"

#include "engine/core/fingerprint.h"
#include "engine/draw/offscreen_canvas.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/scene/placement.h"

#include <algorithm>
#include <utility>

namespace pennaro {
namespace {

/// One thing that a part drew: artwork, or without it a fill of the colour.
struct Part {
    std::optional<Artwork> artwork;
    Color color;
    Rect area;
    Placement placement;
};

/// Leads from the group's coordinates to the pixels of its picture, y down.
Transform ToPixels(const Rect& area, Vec2 pixels)
{
    const Vec2 scale = pixels / area.Size();
    return Transform::From({-area.min.x * scale.x, area.max.y * scale.y}, {scale.x, -scale.y}, 0);
}

/// What the parts drew, to be drawn again on the picture of them all.
class Recording : public Painter {
public:
    void Draw(const Artwork& artwork, const Rect& area, const Placement& placement) override
    {
        Note(artwork.key, area, placement);
        parts.push_back({artwork, {}, area, placement});
    }

    void Fill(Color color, const Rect& area, const Placement& placement) override
    {
        Note(Fingerprint(color.r, color.g, color.b, color.a), area, placement);
        parts.push_back({std::nullopt, color, area, placement});
    }

    /// The parts, with artwork that another thread can draw at the sizes that `toPixels` gives them.
    std::vector<Part> Anywhere(const Transform& toPixels) const
    {
        std::vector<Part> made = parts;
        for (Part& part : made)
            if (part.artwork) {
                const auto [width, height] = SdlPainter::TexturePixels(part.area, toPixels * part.placement.transform);
                // Artwork that can only be made here is made now; the rest is left to the other thread.
                std::function<Picture()> work = part.artwork->renderAnywhere
                                                    ? part.artwork->renderAnywhere(width, height)
                                                    : [made = part.artwork->render(width, height)] { return made; };
                part.artwork =
                    Artwork{.key = part.artwork->key, .render = [work = std::move(work)](int, int) { return work(); }};
            }
        return made;
    }

    const std::vector<Part>& Parts() const { return parts; }
    /// Equal keys promise equal pictures.
    std::uint64_t key = 0;

private:
    void Note(std::uint64_t look, const Rect& area, const Placement& at)
    {
        const Transform& to = at.transform;
        key = Fingerprint(key, look, area.min.x, area.min.y, area.max.x, area.max.y, to.xAxis.x, to.xAxis.y, to.yAxis.x,
                          to.yAxis.y, to.origin.x, to.origin.y, at.tint.r, at.tint.g, at.tint.b, at.tint.a,
                          at.clip.min.x, at.clip.min.y, at.clip.max.x, at.clip.max.y);
    }

    std::vector<Part> parts;
};

/// The pixels of the parts on an opaque background of this colour.
Picture PaintOver(OffscreenCanvas& canvas, const std::vector<Part>& parts, const Rect& area, Color background,
                  Vec2 pixels)
{
    canvas.Paint(ToPixels(area, pixels), [&](Painter& painter) {
        painter.Fill(background, area, {.bounds = area, .clip = area});
        for (const Part& part : parts)
            if (part.artwork)
                painter.Draw(*part.artwork, part.area, part.placement);
            else
                painter.Fill(part.color, part.area, part.placement);
    });
    return canvas.Pixels();
}

std::uint32_t Channel(std::uint32_t pixel, int shift)
{
    return (pixel >> shift) & 0xFF;
}

/// Painted once over black and once over white, a pixel shows how much of the background it lets through, and so
/// its alpha, and over black it is its colour already multiplied by that alpha.
Picture Unblend(const Picture& overBlack, const Picture& overWhite)
{
    Picture picture{overBlack.width, overBlack.height, std::vector<std::uint32_t>(overBlack.pixels.size())};
    for (std::size_t at = 0; at < picture.pixels.size(); ++at) {
        const std::uint32_t black = overBlack.pixels[at];
        const std::uint32_t white = std::max(Channel(overWhite.pixels[at], 8), Channel(black, 8));
        const std::uint32_t alpha = 255 - (white - Channel(black, 8));
        if (alpha == 0)
            continue;
        std::uint32_t pixel = alpha << 24;
        for (const int shift : {16, 8, 0})
            pixel |= std::min<std::uint32_t>(255, (Channel(black, shift) * 255 + alpha / 2) / alpha) << shift;
        picture.pixels[at] = pixel;
    }
    return picture;
}

Picture PictureOf(const std::vector<Part>& parts, const Rect& area, int width, int height)
{
    const Vec2 pixels{static_cast<float>(width), static_cast<float>(height)};
    OffscreenCanvas canvas(pixels, SdlPainter::Use::still);
    const Picture overBlack = PaintOver(canvas, parts, area, Color{0, 0, 0, 1}, pixels);
    return Unblend(overBlack, PaintOver(canvas, parts, area, kWhite, pixels));
}

} // namespace

void DrawnAsOne::Draw(Painter& painter, const Placement& placement)
{
    const Rect& area = placement.bounds;
    const std::uint64_t frame = TheEngine().FrameNumber();
    // Another painter may draw the same frame, as a screenshot does: it must draw it alike.
    if (frame != drawnInFrame) {
        const std::pair shownAxes{placement.transform.xAxis, placement.transform.yAxis};
        const bool wasDrawnJustBefore = std::exchange(drawnInFrame, frame) + 1 == frame;
        isTurning = std::exchange(axes, shownAxes) != shownAxes && wasDrawnJustBefore;
    }
    if (area.IsEmpty()) {
        isTurning = false;
        return;
    }
    Recording recording;
    for (const Placement& part : PlaceShownChildren(node, PlacementUse::drawing))
        if (part.tint.a > 0)
            for (const auto& component : part.node->Components())
                component->Draw(recording, part);
    const Artwork whole{
        .key = Fingerprint(recording.key, area.Size().x, area.Size().y),
        .render = [&](int width, int height) { return PictureOf(recording.Parts(), area, width, height); },
        .renderAnywhere =
            [&](int width, int height) {
                const Vec2 pixels{static_cast<float>(width), static_cast<float>(height)};
                return [parts = recording.Anywhere(ToPixels(area, pixels)), area, width, height] {
                    return PictureOf(parts, area, width, height);
                };
            },
    };
    // Made while it rests, the picture is there when it starts to turn; until then its parts are turned.
    isTurning = painter.Prepare(whole, area, placement) && isTurning;
    if (!isTurning)
        return;
    painter.Draw(whole, area, placement);
    // Once it stops, the next frame draws its parts sharp.
    TheEngine().MarkChanged();
}

} // namespace pennaro
