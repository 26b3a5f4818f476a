/*
 * Records what the game shares and acts out the sheet that covers it, taking the engine through an
 * absence and back. The answer is the result field as it stands when the sheet closes.
 */
#pragma once

#include "engine/engine.h"
#include "platform/desktop/call_queue.h"
#include "platform/share_sheet.h"

namespace pennaro {

/// Covers the game in the next Poll and answers in the one after.
class FakeShare : public ShareSheet {
public:
    ShareResult result = ShareResult::shared;
    std::vector<ShareContent> shared;

    explicit FakeShare(CallQueue& later) : later(later) {}

    void Share(ShareContent content, std::function<void(ShareResult)> onDone) override
    {
        shared.push_back(std::move(content));
        later.Post([this, onDone] {
            TheEngine().Leave(Absence::coveredByOverlay);
            later.Post([this, onDone] { Close(onDone); });
        });
    }

private:
    void Close(const std::function<void(ShareResult)>& onDone) const
    {
        // The engine is back before the caller hears the result, so onDone runs in a game that is
        // no longer covered. The callback may be empty.
        TheEngine().Return(Absence::coveredByOverlay);
        if (onDone)
            onDone(result);
    }

    CallQueue& later;
};

} // namespace pennaro
