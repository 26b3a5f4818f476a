/*
 * Builds dialogs from the prefabs that the child rows register by id, and queues them. The counter
 * covers the shown dialog and the waiting ones, the deque only the hidden ones, so every
 * successful Show needs exactly one PopUpClose. That call shows the next dialog in the order of
 * asking, or emits popUpQueueEmpty.
 */
#include "shell/dialogs/pop_up_manager.h"

#include "shell/dialogs/pop_up_no_internet.h"

namespace pennaro {

PopUpManager::PopUpManager(Binding& binding) : Component(binding)
{
    Instance = this;
    for (const Node* child : node.Children())
        if (auto* row = child->Get<PopupInfo>())
            popupInfos.emplace_back(row);
}

const Prefab* PopUpManager::GetPopupById(std::string_view id) const
{
    for (const auto& row : popupInfos)
        if (row->popupId == id)
            return &row->popup;
    return nullptr;
}

Node* PopUpManager::Show(std::string_view id)
{
    const Prefab* popup = GetPopupById(id);
    if (!popup)
        return nullptr;
    // The first request sees 0 and shows at once; a second sees 1 and waits. An unknown id has
    // returned before it could be counted.
    const bool mustWait = openPopUpsCounter++ > 0;
    Node& dialog = popup->Instantiate(popUpParent->node, mustWait ? Visibility::hidden : Visibility::asWritten);
    if (mustWait)
        waitingPopUps.emplace_back(dialog);
    return &dialog;
}

void PopUpManager::PopUpClose()
{
    if (--openPopUpsCounter == 0) {
        popUpQueueEmpty.Emit();
        return;
    }
    const Handle<Node> next = waitingPopUps.front();
    waitingPopUps.pop_front();
    next->Show();
}

void PopUpManager::OpenNoInternetPopUp(Action action)
{
    if (auto* dialog = Show<PopUpNoInternet>("no_internet"))
        dialog->action = std::move(action);
}

void PopUpManager::OpenRateUs(float secToExitApear)
{
    if (Node* dialog = Show("rate_us"))
        rateUsOpened.Emit(*dialog, secToExitApear);
}

} // namespace pennaro
