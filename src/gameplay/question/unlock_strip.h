#pragma once

#include "data/progress.h"
#include "engine/widgets/text.h"

namespace pennaro {

/// Says how many stars are still missing for a locked level.
class UnlockStrip : public Component {
public:
    using Component::Component;

    /// Hides itself when there is no such level, or nothing is missing.
    void ShowFor(const LevelProgress* lockedLevel) const;

private:
    Handle<Text> textAmountToOpen = Widget<Text>("textAmountToOpen");
    Handle<Text> starAmountToOpen = Widget<Text>("starAmountToOpen");
};

} // namespace pennaro
