#pragma once

#include "engine/widgets/text.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// Names the level that the player's stars have just opened.
class PopUpNewLevel : public PopUp {
public:
    explicit PopUpNewLevel(Binding& binding);

protected:
    void OnFirstShown() override;

private:
    void LetsGoClick() { ClosePopUp(); }

    Handle<Text> levelText = Widget<Text>("title");
};

} // namespace pennaro
