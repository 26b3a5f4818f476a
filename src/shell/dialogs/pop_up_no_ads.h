/*
 * A dialog whose "tryAgain" button closes it and does nothing else.
 */
#pragma once

#include "shell/dialogs/pop_up.h"

namespace pennaro {

class PopUpNoAds : public PopUp {
public:
    explicit PopUpNoAds(Binding& binding) : PopUp(binding) { OnClick("tryAgain", &PopUp::ClosePopUp); }
};

} // namespace pennaro
