/*
 * Answers "tryAgain" with a new time request, then the opener's action if there is one, then the
 * closing.
 */
#include "shell/dialogs/pop_up_no_internet.h"

#include "shell/game_helper.h"

namespace pennaro {

PopUpNoInternet::PopUpNoInternet(Binding& binding) : PopUp(binding)
{
    OnClick("tryAgain", &PopUpNoInternet::TryAgainNotLoading);
}

void PopUpNoInternet::TryAgainNotLoading()
{
    GameHelper::instance->GetInternetTime();
    if (action)
        action();
    ClosePopUp();
}

} // namespace pennaro
