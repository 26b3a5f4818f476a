#pragma once

#include "engine/widgets/button.h"

namespace pennaro {

/// The base of every dialog: made when it is asked for, destroyed when it closes. A dialog fills itself in
/// OnFirstShown, which comes after its opener has set its fields. A button named "close" closes it.
class PopUp : public Component {
public:
    explicit PopUp(Binding& binding);

    /// Closing a second time does nothing, so a timer and a reward may both ask.
    void ClosePopUp();
    bool IsClosing() const { return isClosing; }

    /// Whether a tap on the backdrop closes it.
    bool canClosePopUp = Value("canClosePopUp", false);

protected:
    /// A dialog's own step, just before it closes.
    virtual void OnClosing() {}
    void ClearBackdrop() const;

    Handle<Button> closePopUpBlackButton = Widget<Button>("backdrop");

private:
    void TouchDisable() const;
    void DestroyPopUp() { node.Destroy(); }

    bool isClosing = false;
};

} // namespace pennaro
