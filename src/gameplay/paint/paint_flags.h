#pragma once

#include "engine/scene/component.h"
#include "gameplay/paint/painting.h"

namespace pennaro {

class ColorsBG;
class Image;
class Paint;

/// The root of a flag template: shows the painting of a question and, once a game is started, lets it be painted.
class PaintFlags : public Component {
public:
    explicit PaintFlags(Binding& binding);

    /// Shows the question's stored painting, which is made if there is none.
    void InitPaint(QuestionRef question);
    std::vector<Color> GetColors() const { return DistinctColors(targets); }
    void StartGame(const std::vector<Handle<ColorsBG>>& colorsObjects);

    void StepBackClick();
    void RemoveAllSelectionClick();
    bool CanHint() const { return !IsComplete(Stored()); }
    void HintClick();

    /// Wipes the stored painting, while the wrong one stays on view.
    void WrongAnswerBefore();
    void WrongAnswerAfter() const { ShowStored(); }

    /// Where to tap the first region of that colour, in the flag's coordinates.
    Vec2 SpotOf(Color color) const;
    /// The lines between the regions, which a finished flag does without.
    Node& Lines() const { return *lines; }
    /// A verdict is shown on the bare flag, without its lines and its sheen.
    void ShowBare(bool isBare) const;

    Signal<Color> colorPicked;
    Signal<> regionTouched;
    Signal<bool> canStepBackChanged;
    Signal<bool> canRemoveAllChanged;
    Signal<> paintedRight;
    Signal<> paintedWrong;

private:
    struct StepBackObject {
        int paintIndex = 0;
        /// What the region had before.
        Color color;
    };

    void ColorClick(ColorsBG& button);
    void ObjectClick(int index);
    void PaintRegion(int index, Color color, PaintedBy painter);
    static Task ChangeColor(Handle<Image> image);
    void CheckStepBack() const { canStepBackChanged.Emit(!stepBackList.empty()); }
    void CheckRemoveAllSelection() const { canRemoveAllChanged.Emit(HasLoosePaint(Stored())); }
    void AfterChange();
    void CheckAnswer();
    bool CheckIfAllPaintObjectsMatchColor() const;
    void ShowStored() const;

    Painting& Stored() const { return *questionProgress->paintFlagAnswer; }
    Paint& Region(int index) const;
    /// The topmost region there, which is the one that a tap reaches.
    const Paint* RegionAt(Vec2 point) const;

    static constexpr float alphaThreshold = 0.05f;

    std::vector<Handle<Paint>> paint;
    std::vector<Color> targets;
    Handle<Node> gloss = Widget("gloss");
    Handle<Node> lines = Widget("lines");
    QuestionRef questionProgress;
    std::vector<StepBackObject> stepBackList;
    Handle<ColorsBG> currentClickedColor;
    Color currentColor = kClear;
};

} // namespace pennaro
