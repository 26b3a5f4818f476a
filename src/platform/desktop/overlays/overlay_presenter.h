#pragma once

#include "platform/desktop/overlays/overlay.h"

#include <deque>

namespace pennaro {

/// Shows overlays one at a time, and keeps the game in the background meanwhile.
class OverlayPresenter {
public:
    /// In a later Poll, makes the template whose root is a View and hands it to `prepare`.
    template <std::derived_from<Overlay> View>
    void Present(std::string path, std::function<void(View&)> prepare)
    {
        waiting.push_back({std::move(path), [prepare](Overlay& overlay) { prepare(dynamic_cast<View&>(overlay)); }});
    }

    void Poll(float realSeconds);
    bool IsBusy() const { return current ? current->IsMoving() : !waiting.empty(); }

private:
    struct Request {
        std::string path;
        std::function<void(Overlay&)> prepare;
    };

    void OpenNext();
    void RemoveCurrent();

    std::deque<Request> waiting;
    Handle<Overlay> current;
};

} // namespace pennaro
