#pragma once

#include "data/progress.h"
#include "engine/widgets/text.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// Tells how many stars open a locked level, and offers to open it now for coins.
class PopUpLevelUnlocked : public PopUp {
public:
    explicit PopUpLevelUnlocked(Binding& binding);

    LevelRef levelProgress;

protected:
    void OnFirstShown() override;

private:
    void UnlockLevelClick();
    void CoinClick();

    Handle<Text> starAmount = Widget<Text>("starAmount");
    Handle<Text> coinAmount = Widget<Text>("coinAmount");
};

} // namespace pennaro
