/*
 * Turns taps on pots and regions into entries of the question's stored painting, and draws the
 * flag from those entries. InitPaint must come first, and is enough for a preview; StartGame then
 * makes the regions tappable. Taps and hints go through PaintRegion, which stores, redraws,
 * animates and ends in AfterChange, where the buttons are updated and a full flag is judged. The
 * verdict leaves as a signal, and the listener decides when to wipe and redraw.
 */
#include "gameplay/paint/paint_flags.h"

#include "gameplay/paint/colors_bg.h"
#include "gameplay/paint/deepest_point.h"
#include "gameplay/paint/paint.h"
#include "gameplay/question/gameplay.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "shell/sound/sound_controller.h"

#include <algorithm>

namespace pennaro {
namespace {

constexpr float kFillPerFrame = 0.1f;

void Click()
{
    ThePlatform().Vibration().Play(HapticPreset::selection);
    SoundController::Play("click");
}

} // namespace

PaintFlags::PaintFlags(Binding& binding) : Component(binding)
{
    // A region's number is its place among the children that have a Paint. paint[i], targets[i]
    // and the stored entry i belong together, so reordering a template's regions gives stored
    // colours to other regions.
    for (const Node* child : node.Children())
        if (auto* region = child->Get<Paint>()) {
            paint.emplace_back(region);
            targets.push_back(region->color);
        }
}

void PaintFlags::InitPaint(QuestionRef question)
{
    questionProgress = std::move(question);
    // Has to precede any drawing: Stored() dereferences the painting, and Region() throws for a
    // number that the template lacks.
    FitPainting(*questionProgress, targets);
    ShowStored();
}

void PaintFlags::StartGame(const std::vector<Handle<ColorsBG>>& colorsObjects)
{
    for (int index = 0; const Handle<Paint>& region : paint) {
        region->isTapTarget = true;
        region->objectToPaint->SetAlphaHitThreshold(alphaThreshold);
        region->tapped.Connect(*this, [this, tapped = index++] { ObjectClick(tapped); });
    }
    for (const Handle<ColorsBG>& pot : colorsObjects)
        pot->button->clicked.Connect(*this, [this, pot] { ColorClick(*pot); });
    // Judges a painting whose verdict the player did not stay for.
    AfterChange();
}

void PaintFlags::ColorClick(ColorsBG& button)
{
    // Without the colour test, a second tap on the chosen pot would select it and then deselect it
    // as the previous one.
    if (!Gameplay::Instance->EnoughLife() || SameColor(button.PotColor(), currentColor))
        return;
    currentColor = button.PotColor();
    colorPicked.Emit(currentColor);
    Click();
    button.Select();
    if (const Handle<ColorsBG> previous = std::exchange(currentClickedColor, button))
        previous->Deselect();
}

void PaintFlags::ObjectClick(int index)
{
    const ColorObject before = Stored()[index];
    if (!Gameplay::Instance->EnoughLife() || !currentClickedColor || before.isUsedHint)
        return;
    regionTouched.Emit();
    Click();
    if (SameColor(ColorOf(before), currentColor))
        return;
    // Recorded before painting, because PaintRegion reports whether undo is possible. Painting a
    // blank region 2 red and then blue records blank and red, so two undos show red, then blank.
    stepBackList.push_back({index, ColorOf(before)});
    PaintRegion(index, currentColor, PaintedBy::player);
}

void PaintFlags::HintClick()
{
    const std::optional<int> index = RegionToHint(Stored(), targets);
    if (!index)
        return;
    // Undoing an older step of this region would overwrite the hint's colour and drop its lock.
    std::erase_if(stepBackList, [index](const StepBackObject& step) { return step.paintIndex == index; });
    regionTouched.Emit();
    ThePlatform().Vibration().Play(HapticPreset::selection);
    PaintRegion(*index, Region(*index).color, PaintedBy::hint);
}

void PaintFlags::PaintRegion(int index, Color color, PaintedBy painter)
{
    Stored()[index] = EntryOf(color, painter);
    ShowStored();
    StartTask(ChangeColor(Region(index).objectToPaint));
    AfterChange();
}

Task PaintFlags::ChangeColor(Handle<Image> image)
{
    image->SetFillAmount(0);
    // Advances by frames, not by time: at 0.1 a frame, about ten frames fill the image.
    while (image->FillAmount() < 1) {
        co_await NextFrame();
        image->SetFillAmount(image->FillAmount() + kFillPerFrame);
    }
}

void PaintFlags::StepBackClick()
{
    if (stepBackList.empty())
        return;
    Stored()[stepBackList.back().paintIndex] = EntryOf(stepBackList.back().color);
    stepBackList.pop_back();
    ShowStored();
    AfterChange();
}

void PaintFlags::RemoveAllSelectionClick()
{
    // The same wipe as after a wrong answer, but shown at once. It empties the undo list too, so a
    // clear cannot be stepped back.
    WrongAnswerBefore();
    ShowStored();
}

void PaintFlags::WrongAnswerBefore()
{
    WipeLoosePaint(Stored());
    stepBackList.clear();
    CheckStepBack();
    CheckRemoveAllSelection();
}

void PaintFlags::AfterChange()
{
    CheckStepBack();
    CheckRemoveAllSelection();
    if (IsComplete(Stored()))
        CheckAnswer();
}

void PaintFlags::CheckAnswer()
{
    if (!CheckIfAllPaintObjectsMatchColor())
        return paintedWrong.Emit();
    for (const Handle<Paint>& region : paint)
        region->isTapTarget = false;
    paintedRight.Emit();
}

bool PaintFlags::CheckIfAllPaintObjectsMatchColor() const
{
    // FirstMistake passes over blank regions, so completeness is tested as well. The negation asks
    // whether there is an index, so a mistake in region 0 counts.
    return IsComplete(Stored()) && !FirstMistake(Stored(), targets);
}

void PaintFlags::ShowBare(bool isBare) const
{
    gloss->SetActive(!isBare);
    lines->SetActive(!isBare);
}

void PaintFlags::ShowStored() const
{
    for (const auto& [index, entry] : Stored())
        Region(index).objectToPaint->SetColor(ColorOf(entry));
}

Paint& PaintFlags::Region(int index) const
{
    return *paint.at(static_cast<std::size_t>(index));
}

Vec2 PaintFlags::SpotOf(Color color) const
{
    // The colour must be one of the targets; for another, the search ends at targets.size() and
    // Region() throws.
    const auto first = std::ranges::find_if(targets, [color](Color target) { return SameColor(target, color); });
    const Paint* region = &Region(static_cast<int>(first - targets.begin()));
    // Counts a point only where this region is topmost, which keeps the spot off parts that later
    // regions cover.
    return DeepestPoint(node.Bounds(), [this, region](Vec2 point) { return RegionAt(point) == region; });
}

const Paint* PaintFlags::RegionAt(Vec2 point) const
{
    // Searches backwards, since later children lie on top.
    const auto top = std::find_if(paint.rbegin(), paint.rend(), [point](const Handle<Paint>& region) {
        return region->objectToPaint->Covers(point - region->node.LocalPosition());
    });
    return top == paint.rend() ? nullptr : top->Get();
}

} // namespace pennaro
