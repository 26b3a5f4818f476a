#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/desktop/overlays/overlay.h"

namespace pennaro {

/// What stands in for an ad: a short countdown that closes itself.
class VideoOverlay : public Overlay {
public:
    explicit VideoOverlay(Binding& binding);

    bool IsMoving() const override { return true; }

    Signal<> watchedToTheEnd;

private:
    void Play(float realSeconds) override;
    void ShowProgress();

    Handle<Node> rays = Widget("rays");
    Handle<Node> mascot = Widget("mascot");
    Handle<Image> progress = Widget<Image>("progress");
    Handle<Text> countdown = Widget<Text>("countdown");
    float length = Value<float>("seconds");
    float played = 0;
};

} // namespace pennaro
