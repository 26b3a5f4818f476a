#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// A track whose child "fill" grows from the left, keeping its round ends.
class ProgressBar : public Component {
public:
    using Component::Component;

    /// From 0 to 1.
    void SetShare(float newShare);
    /// An empty bar when there is no whole.
    void SetShare(float part, int whole);
    float Share() const { return share; }

    void Arrange() override;

private:
    Handle<Node> fill = Widget("fill");
    float share = 0;
};

} // namespace pennaro
