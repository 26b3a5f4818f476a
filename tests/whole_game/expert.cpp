/*
 * Answers paint questions by filling each flag region from the pot of its own colour, hands
 * questions without a paint board to Solve(), and clears dialogs by the first way out that can be
 * tapped.
 */
#include "whole_game/expert.h"

#include "gameplay/paint/paint.h"
#include "gameplay/paint/paint_flags.h"
#include "shell/dialogs/pop_up_manager.h"

#include <algorithm>

namespace pennaro {

void Expert::Answer()
{
    if (!Sees("paintBoard"))
        return Solve();
    Node& flag = Find("paintBoard/paintFlag");
    const std::vector<Color> colors = flag.Get<PaintFlags>()->GetColors();
    for (Node* child : flag.Children()) {
        if (const auto* region = child->Get<pennaro::Paint>()) {
            // A colour's place in the flag's list serves as the pot's number, so a region in the
            // third colour takes pot 2.
            PickPot(static_cast<int>(std::ranges::find(colors, region->color) - colors.begin()));
            Tap(*child);
        }
    }
}

bool Expert::TryToDismissDialog()
{
    for (const std::string way :
         {"close", "noThanks", "letsGo", "dailyReward/collect", "gift/collect", "languages/ok"}) {
        if (CanTap("popUpParent/" + way)) {
            Tap("popUpParent/" + way);
            return true;
        }
    }
    return false;
}

void Expert::DismissDialogs()
{
    // Both must hold in the same poll, so a dialog that is open but offers no way out yet is
    // waited for.
    WaitUntil([this] { return !TryToDismissDialog() && PopUpManager::Instance->OpenCount() == 0; }, 60s);
}

} // namespace pennaro
