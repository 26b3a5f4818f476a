#pragma once

#include "engine/widgets/button.h"

namespace pennaro {

/// A button that shows over a list while the list is dragged, and for a little longer.
class JumpButton : public Button {
public:
    using Button::Button;

    void Appear() { HoldOpacity(1); }
    void Vanish() { HoldOpacity(0); }
    void FadeAway();

    /// Once it cannot be seen, taps reach the row beneath.
    bool TakesTaps() const override { return node.Opacity() > 0; }

private:
    void HoldOpacity(float opacity);

    TaskHandle fade;
};

} // namespace pennaro
