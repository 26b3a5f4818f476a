#pragma once

#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// Asks before it wipes the progress in the current database. Coins, hints and totals are kept.
class PopUpResetGame : public PopUp {
public:
    explicit PopUpResetGame(Binding& binding);

private:
    static void ResetClick();
};

} // namespace pennaro
