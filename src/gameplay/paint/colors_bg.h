/*
 * Declares a pot whose colour is kept in its fill image, with no second copy to keep in step. Its
 * resting look is read from the widgets when it is built, before any method changes them.
 */
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace pennaro {

/// One pot of the palette.
class ColorsBG : public Component {
public:
    using Component::Component;

    Color PotColor() const { return fill->CurrentColor(); }
    void SetPotColor(Color color) const;
    void Select() const;
    void Deselect() const;

    const Handle<Button> button = Sibling<Button>();

private:
    Handle<Image> colorBG = Widget<Image>("colorBG");
    Handle<Image> fillBG = Widget<Image>("fillBG");
    Handle<Image> fill = Widget<Image>("fill");
    Handle<Image> colorSelected = Widget<Image>("colorSelected");
    Handle<Node> face = Widget("face");
    // Read from colorBG, which must therefore be declared above it: members are initialised in
    // order of declaration. Select replaces this sprite, and Deselect needs it back.
    SpriteRef offButton = colorBG->CurrentSprite();
    SpriteRef onButton = Value<SpriteRef>("onButton");
    /// White paint needs an edge to stand out from its pot.
    Color fillBgColorWhite = Value<Color>("whiteEdge");
    // Depends on fillBG in the same way, and restores the edge when a white pot gets another
    // colour.
    Color fillBGColor = fillBG->CurrentColor();
    Color markOnLightPaint = Value<Color>("markOnLightPaint");
};

} // namespace pennaro
