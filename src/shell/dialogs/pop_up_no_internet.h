#pragma once

#include "shell/dialogs/pop_up.h"

namespace pennaro {

class PopUpNoInternet : public PopUp {
public:
    explicit PopUpNoInternet(Binding& binding);

    /// Runs when the player tries again, without waiting for the outcome. May be empty.
    Action action;

private:
    void TryAgainNotLoading();
};

} // namespace pennaro
