/*
 * Lifts the hearts widget above its own dark layer while open, lays its leave button over the top
 * bar's back button, and lowers the hearts again when hidden.
 */
#include "gameplay/hearts/out_of_lives_tutorial.h"

#include "shell/menu/main_menu_controller.h"

namespace pennaro {

OutOfLivesTutorial::OutOfLivesTutorial(Binding& binding) : Component(binding)
{
    OnClick("dismiss", [this] { DisableOutOfLifes(); });
    OnClick("leave", [this] {
        DisableOutOfLifes();
        MainMenuController::instance->BackClick();
    });
}

void OutOfLivesTutorial::Open(Node& heartsWidget)
{
    node.Show();
    liftedHearts = heartsWidget;
    // A layer without a sort order counts as 0, which puts the hearts at 1.
    heartsWidget.SetSortOrder(node.SortOrder().value_or(0) + 1);
    backTransform->SetCanvasPosition(MainMenuController::instance->topBarBack->CanvasPosition());
}

void OutOfLivesTutorial::OnHidden()
{
    // The handle is empty when nothing was ever lifted.
    if (liftedHearts)
        liftedHearts->SetSortOrder(std::nullopt);
}

} // namespace pennaro
