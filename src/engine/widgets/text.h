#pragma once

#include "engine/scene/component.h"
#include "engine/text/lettering.h"

namespace pennaro {

/// A text that shrinks to fit its node. It is laid out only when it is drawn or measured.
class Text : public Component {
public:
    explicit Text(Binding& binding);

    const std::string& Content() const { return content; }
    void SetText(const std::string& text) { Reformat(content, text); }
    /// The characters are drawn from the right, in the order given.
    bool IsRightToLeft() const { return format.rightToLeft; }
    void SetRightToLeft(bool rightToLeft) { Reformat(format.rightToLeft, rightToLeft); }
    /// In hundredths of an em.
    float CharacterSpacing() const { return format.characterSpacing; }
    void SetCharacterSpacing(float spacing) { Reformat(format.characterSpacing, spacing); }
    TextAlignment Alignment() const { return format.alignment; }
    void SetAlignment(TextAlignment alignment) { Reformat(format.alignment, alignment); }
    void SetWrapping(Wrapping wrapping) { Reformat(format.wrapping, wrapping); }

    /// The size asked for; the one it is shown at is its layout's.
    float FontSize() const { return format.fontSize; }
    void SetFontSize(float size) { Reformat(format.fontSize, size); }
    void SetAutoSize(bool autoSize) { Reformat(format.autoSize, autoSize); }
    /// What auto-sizing starts from, in place of the font size.
    void SetMaxFontSize(float size) { Reformat(maxFontSize, std::optional(size)); }

    Color CurrentColor() const { return color; }
    void SetColor(Color newColor);
    const Material& CurrentMaterial() const { return material; }
    void SetMaterial(const Material& newMaterial) { Reformat(material, newMaterial); }

    /// The width it would take with nothing to shrink or wrap it.
    float PreferredWidth() const;
    const TextLayout& Layout() const;
    /// Where the layout's origin lies in the node's coordinates.
    Vec2 LayoutOrigin() const;

    void Arrange() override;
    void Draw(Painter& painter, const Placement& placement) override;

private:
    enum class VerticalAlignment { middle, top };

    struct Cache {
        Vec2 box;
        TextLayout layout;
        std::optional<Lettering> lettering;
    };

    template <class T>
    void Reformat(T& property, const T& value)
    {
        if (property != value)
            cache.reset();
        node.Change(property, value);
    }
    TextFormat FullSizeFormat() const;
    Material ShownMaterial() const;

    std::string content = Value<std::string>("text", "");
    TextFormat format;
    std::optional<float> maxFontSize;
    VerticalAlignment verticalAlignment;
    Color color = Value("color", kWhite);
    Material material = Value("material", Material{});
    /// When positive, the node is made as wide as its text, up to this.
    float hug = Value("hug", 0.0f);
    mutable std::optional<Cache> cache;
};

} // namespace pennaro
