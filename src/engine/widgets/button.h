#pragma once

#include "engine/input/handlers.h"

namespace pennaro {

/// A tap target that sinks while it is pressed.
class Button : public TapHandler {
public:
    using TapHandler::TapHandler;

    /// An inert button is tinted and swallows its taps.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);
    /// A button that is switched off looks as ever and is no tap target at all.
    void SetEnabled(bool isEnabled) { enabled = isEnabled; }

    bool TakesTaps() const override { return enabled; }
    void OnPress() override;
    void OnRelease() override;
    void OnTap(Vec2 point) override;

    Signal<> clicked;

protected:
    void OnFirstShown() override { ShowState(); }

private:
    void ShowState();

    float sink = Value("sink", 8.0f);
    Color inertTint = Value("inertTint", Color{0.62f, 0.66f, 0.76f, 1});
    bool interactable = Value("interactable", true);
    bool enabled = true;
    bool pressed = false;
};

} // namespace pennaro
