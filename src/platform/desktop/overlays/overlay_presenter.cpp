#include "platform/desktop/overlays/overlay_presenter.h"

#include "engine/engine.h"
#include "engine/markup/instantiate.h"
#include "engine/scene/scene_stack.h"

namespace pennaro {

void OverlayPresenter::Poll(float realSeconds)
{
    if (current && current->HasFaded())
        RemoveCurrent();
    else if (current)
        current->Advance(realSeconds);
    else if (!waiting.empty())
        OpenNext();
}

void OverlayPresenter::OpenNext()
{
    const Request request = std::move(waiting.front());
    waiting.pop_front();
    current = Instantiate(request.path, TheEngine().Scenes().Overlay()).Get<Overlay>();
    TheEngine().Leave(Absence::coveredByOverlay);
    request.prepare(*current);
}

void OverlayPresenter::RemoveCurrent()
{
    const Handle<Overlay> overlay = std::exchange(current, {});
    overlay->node.Destroy();
    TheEngine().Return(Absence::coveredByOverlay);
    overlay->closed.Emit();
}

} // namespace pennaro
