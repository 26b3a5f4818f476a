#pragma once

#include "engine/draw/painter.h"
#include "engine/resources/sprite.h"
#include "engine/scene/component.h"

#include <optional>

namespace pennaro {

/// Shows a sprite in its node's rectangle; with no sprite it shows nothing.
class Image : public Component {
public:
    using Component::Component;

    const SpriteRef& CurrentSprite() const { return sprite; }
    void SetSprite(SpriteRef value);
    Color CurrentColor() const { return tint; }
    void SetColor(Color value) { node.Change(tint, value); }
    /// From 0 to 1. A plain sprite is cut off there; a nine-slice one is shortened, and so keeps its rounded end.
    float FillAmount() const { return fill; }
    void SetFillAmount(float amount);
    /// Above 0, the node takes taps only where the sprite's own alpha is at least this, whatever the tint.
    void SetAlphaHitThreshold(float threshold) { alphaHitThreshold = threshold; }

    void Draw(Painter& painter, const Placement& placement) override;
    bool Covers(Vec2 localPoint) const override;

private:
    enum class Edge { left, bottom };
    enum class Aspect { stretch, fit, cover };

    Rect SpriteArea(const Rect& bounds) const;
    Rect FilledPart(Rect area) const;
    float AlphaAt(Vec2 share) const;
    const Artwork& ArtworkAt(Vec2 size);

    SpriteRef sprite = Value("sprite", SpriteRef());
    Color tint = Value("tint", kWhite);
    float fill = Value("fill", 1.0f);
    Edge fillFrom = Bound().Choice<Edge>("fillFrom", {{"left", Edge::left}, {"bottom", Edge::bottom}});
    Aspect aspect = Bound().Choice<Aspect>(
        "aspect", {{"stretch", Aspect::stretch}, {"fit", Aspect::fit}, {"cover", Aspect::cover}});
    float alphaHitThreshold = 0;
    /// The sprite's alpha channel, decoded for the first hit-test that needs it.
    mutable std::vector<std::uint8_t> alphas;
    /// The sprite's artwork at the size last drawn, for the frames that draw it at that size again.
    struct Drawn {
        Vec2 size;
        Artwork artwork;
    };
    std::optional<Drawn> drawn;
};

} // namespace pennaro
