#pragma once

#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// Asks before the player leaves an unsolved question of a run, which costs the run a heart.
class PopUpQuitChampion : public PopUp {
public:
    explicit PopUpQuitChampion(Binding& binding);

private:
    void QuitChampion();
};

} // namespace pennaro
