#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/desktop/overlays/overlay.h"

namespace pennaro {

struct ShareContent;

/// Shows what is about to be shared, and asks for a yes.
class ShareOverlay : public Overlay {
public:
    explicit ShareOverlay(Binding& binding);

    void Preview(const ShareContent& content);
    bool WasConfirmed() const { return confirmed; }

private:
    void Confirm();

    Handle<Image> picture = Widget<Image>("picture");
    Handle<Text> link = Widget<Text>("link");
    bool confirmed = false;
};

} // namespace pennaro
