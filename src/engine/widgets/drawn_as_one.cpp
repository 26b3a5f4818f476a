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

/// What the parts drew, to be drawn again on the picture of them all.
class Recording : public Painter {
public:
    void Draw(const Artwork& artwork, const Rect& area, const Placement& placement) override
    {
        Note(artwork.key, area, placement);
        steps.push_back([=](Painter& painter) { painter.Draw(artwork, area, placement); });
    }

    void Fill(Color color, const Rect& area, const Placement& placement) override
    {
        Note(Fingerprint(color.r, color.g, color.b, color.a), area, placement);
        steps.push_back([=](Painter& painter) { painter.Fill(color, area, placement); });
    }

    void Replay(Painter& painter) const
    {
        for (const auto& step : steps)
            step(painter);
    }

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

    std::vector<std::function<void(Painter&)>> steps;
};

/// The pixels of the recording on an opaque background of this colour.
Picture PaintOver(OffscreenCanvas& canvas, const Recording& recording, const Rect& area, Color background, Vec2 pixels)
{
    const Vec2 scale = pixels / area.Size();
    const Transform toPixels = Transform::From({-area.min.x * scale.x, area.max.y * scale.y}, {scale.x, -scale.y}, 0);
    canvas.Paint(toPixels, [&](Painter& painter) {
        painter.Fill(background, area, {.bounds = area, .clip = area});
        recording.Replay(painter);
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

} // namespace

void DrawnAsOne::Draw(Painter& painter, const Placement& placement)
{
    const Rect& area = placement.bounds;
    const std::uint64_t frame = TheEngine().FrameNumber();
    // Another painter may draw the same frame, as a screenshot does: it must draw it alike.
    if (frame != drawnInFrame) {
        const std::pair shownAxes{placement.transform.xAxis, placement.transform.yAxis};
        const bool wasDrawnJustBefore = std::exchange(drawnInFrame, frame) + 1 == frame;
        isTurning = std::exchange(axes, shownAxes) != shownAxes && wasDrawnJustBefore && !area.IsEmpty();
    }
    if (!isTurning)
        return;
    // Once it stops, the next frame draws its parts sharp.
    TheEngine().MarkChanged();
    Recording recording;
    for (const Placement& part : PlaceShownChildren(node, PlacementUse::drawing))
        if (part.tint.a > 0)
            for (const auto& component : part.node->Components())
                component->Draw(recording, part);
    const auto render = [&recording, &area](int width, int height) {
        const Vec2 pixels{static_cast<float>(width), static_cast<float>(height)};
        OffscreenCanvas canvas(pixels, SdlPainter::Use::still);
        const Picture overBlack = PaintOver(canvas, recording, area, Color{0, 0, 0, 1}, pixels);
        return Unblend(overBlack, PaintOver(canvas, recording, area, kWhite, pixels));
    };
    painter.Draw({.key = Fingerprint(recording.key, area.Size().x, area.Size().y), .render = render}, area, placement);
}

} // namespace pennaro
