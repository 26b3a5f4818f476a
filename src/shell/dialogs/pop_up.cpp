/*
 * Leads the backdrop, the close button and calls from code into ClosePopUp, which runs its steps
 * once and ends with the node destroyed. With an Animator the node lives on until "Hide" has
 * ended; without one it goes at once.
 */
#include "shell/dialogs/pop_up.h"

#include "engine/animation/animator.h"
#include "engine/widgets/fill.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {

PopUp::PopUp(Binding& binding) : Component(binding)
{
    OnClick("backdrop", [this] {
        // Read at the tap, so an opener may still change it after construction.
        if (canClosePopUp)
            ClosePopUp();
    });
    if (node.Find("close"))
        OnClick("close", &PopUp::ClosePopUp);
    if (auto* animator = node.Get<Animator>())
        animator->Ended("Hide").Connect(*this, &PopUp::DestroyPopUp);
}

void PopUp::ClosePopUp()
{
    // Set before OnClosing, so a call from there returns here and the manager counts this dialog
    // down once.
    if (std::exchange(isClosing, true))
        return;
    OnClosing();
    TouchDisable();
    SoundController::Play("click");
    PopUpManager::Instance->PopUpClose();
    if (auto* animator = node.Get<Animator>())
        animator->SetTrigger("Hide");
    else
        DestroyPopUp();
}

void PopUp::ClearBackdrop() const
{
    closePopUpBlackButton->node.Get<Fill>()->SetColor(kClear);
}

void PopUp::TouchDisable() const
{
    closePopUpBlackButton->clicked.Clear();
    ClearBackdrop();
    closePopUpBlackButton->node.BringToFront();
}

} // namespace pennaro
