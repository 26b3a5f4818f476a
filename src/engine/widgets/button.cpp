/*
 * Stores each change of state first and then has ShowState derive the node's offset and tint from
 * the flags together.
 */
#include "engine/widgets/button.h"

namespace pennaro {

void Button::SetInteractable(bool isInteractable)
{
    interactable = isInteractable;
    ShowState();
}

void Button::OnPress()
{
    pressed = true;
    ShowState();
}

void Button::OnRelease()
{
    pressed = false;
    ShowState();
}

void Button::OnTap(Vec2 /*point*/)
{
    if (interactable)
        clicked.Emit();
}

void Button::ShowState()
{
    // A press is remembered while the button is inert, so making it interactable again in
    // mid-press sinks it.
    node.SetFeedback({.offset = {0, pressed && interactable ? -sink : 0}, .tint = interactable ? kWhite : inertTint});
}

} // namespace pennaro
