#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// Darkens the question screen but for the empty hearts and the way back to the other questions.
class OutOfLivesTutorial : public Component {
public:
    explicit OutOfLivesTutorial(Binding& binding);

    void Open(Node& heartsWidget);
    void DisableOutOfLifes() const { node.Hide(); }

protected:
    void OnHidden() override;

private:
    Handle<Node> backTransform = Widget("leave");
    Handle<Node> liftedHearts;
};

} // namespace pennaro
