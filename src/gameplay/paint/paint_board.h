#pragma once

#include "engine/markup/instantiate.h"
#include "gameplay/paint/paint_flags.h"
#include "gameplay/paint/palette.h"
#include "gameplay/question/board.h"

namespace pennaro {

/// Answering by painting: the flag in its frame, the palette, the tutorial finger and the verdict.
class PaintBoard : public Board {
public:
    using Board::Board;

    void Start(QuestionRef question) override;
    void Undo() override;
    void Clear() override;
    bool CanHint() const override { return paintFlagObject && paintFlagObject->CanHint(); }
    void Hint() override { paintFlagObject->HintClick(); }
    void TearDown() override;

    /// What the flag covers.
    const Handle<Node> canvas = Widget("canvas");

private:
    void StartGame();
    void PointAt(Node& target, Vec2 tipPosition);
    void PointAtRegion(Color color);
    void EndTutorial();

    Task ShowVerdict(Handle<Node> mark);
    Task WaitBeforeAnswerPaint();
    Task FinishLevelPaint();

    Handle<Node> flagHolder = Widget("flagHolder");
    Handle<Palette> colorParent = Widget<Palette>("palette");
    Handle<Node> wrongAnswerObject = Widget("wrongMark");
    Handle<Node> rightAnswerObject = Widget("rightMark");
    Prefab tutorialFingerPrefab = Value<Prefab>("tutorialFingerPrefab");

    /// Empty when the question has no template.
    Handle<PaintFlags> paintFlagObject;
    Handle<Node> fingerPaintTutorial;
    std::string englishAnswer;
};

} // namespace pennaro
