#pragma once

#include "data/progress.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace pennaro {

/// A question in small, for a level's row and the grid's cells: its picture, its map, or its flag as far as painted.
class QuestionPicture : public Component {
public:
    using Component::Component;

    /// Call it while shown: pictures are not loaded for a hidden widget.
    void Load(const QuestionRef& question);
    /// Whether it shows the question, and no longer the spinner that waits for its picture.
    bool IsComplete() const { return !loader->IsActive(); }

protected:
    void OnHidden() override { DestroyPaintFlag(); }

private:
    void LoadPaintFlag(const QuestionRef& question);
    void DestroyPaintFlag();

    Handle<Node> flagBG = Widget("flagBG");
    Handle<Image> flagImage = Widget<Image>("flagImage");
    Handle<Node> mapBG = Widget("mapBG");
    Handle<Image> mapImage = Widget<Image>("mapImage");
    Handle<Node> loader = Widget("loader");
    /// Names the country whose flag is still to be painted.
    Handle<Node> namePlate = Widget("namePlate");
    Handle<Text> flagTitle = Widget<Text>("flagTitle");
    float paintScale = Value<float>("paintScale");
    Vec2 paintAt = Value<Vec2>("paintAt");
    Handle<Node> paintFlagObject;
};

} // namespace pennaro
