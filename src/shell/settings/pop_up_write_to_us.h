#pragma once

#include "engine/widgets/text_input.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// Takes a message for the studio. An installation sends one at most, and the player is not told whether it went.
class PopUpWriteToUs : public PopUp {
public:
    explicit PopUpWriteToUs(Binding& binding);

protected:
    void OnFirstShown() override;

private:
    void ShowLength() const;
    void OkClick();

    Handle<TextInput> inputField = Widget<TextInput>("inputField");
    Handle<Text> charLimit = Widget<Text>("charLimit");
};

} // namespace pennaro
