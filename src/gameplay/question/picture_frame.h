#pragma once

#include "data/progress.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace pennaro {

/// The question's picture in its frame, with the caption below it and the share button at its corner.
class PictureFrame : public Component {
public:
    explicit PictureFrame(Binding& binding);

    void ShowPicture(const QuestionProgress& question);
    /// The paint board has a frame of its own, and takes only the caption, the share button and the shine from here.
    void SurroundPainting(const QuestionProgress& question, Node& painting) const;
    /// None while it is loading.
    const SpriteRef& CurrentSprite() const { return picture->CurrentSprite(); }

    const Handle<Node> ImageShine = Widget("shine");
    const Handle<Node> shareLink = Widget("shareLink");

protected:
    void OnHidden() override;

private:
    void ShineOver(Node& target) const;
    void ImageClick();
    void Enlarge();
    void PutBack();

    Handle<Node> flagBG = Widget("flagBG");
    Handle<Image> flagImage = Widget<Image>("flagImage");
    Handle<Node> mapBG = Widget("mapBG");
    Handle<Image> mapImage = Widget<Image>("mapImage");
    Handle<Node> Imageloader = Widget("spinner");
    Handle<Text> levelTitle = Widget<Text>("levelTitle");
    Handle<Node> bigImageBackground = Widget("bigImageBackground");
    /// Of the two, the ones in use.
    Handle<Node> frame = flagBG;
    Handle<Image> picture = flagImage;
    int placeAmongSiblings = node.SiblingIndex();
    bool isBigImageMode = false;
};

} // namespace pennaro
