#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace pennaro {

/// The controls under a board: undo, clear, and the hint with its badge and its price.
class BottomBar : public Component {
public:
    explicit BottomBar(Binding& binding);

    void AllowUndo(bool isAllowed) const { stepBack->SetInteractable(isAllowed); }
    void AllowClear(bool isAllowed) const { removeAllSelection->SetInteractable(isAllowed); }

    /// Shows the free hints that are left, or else the price.
    void HintHandle() const;
    /// Takes a free hint, or else the coins; with too few the store opens instead.
    static bool PayForHint();

private:
    void VideoHintClick();
    static void OnRewardedAdFromVideo();

    Handle<Button> stepBack = Widget<Button>("stepBack");
    Handle<Button> removeAllSelection = Widget<Button>("removeAllSelection");
    Handle<Button> videoHint = Widget<Button>("videoHint");
    Handle<Node> hintFree = Widget("hintFree");
    Handle<Text> hintCostFree = Widget<Text>("hintCostFree");
    Handle<Node> hintCoin = Widget("hintCoin");
    Handle<Text> hintCostCoin = Widget<Text>("hintCostCoin");
};

} // namespace pennaro
