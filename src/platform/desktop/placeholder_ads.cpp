#include "platform/desktop/placeholder_ads.h"

#include "platform/desktop/call_queue.h"
#include "platform/desktop/overlays/overlay_presenter.h"
#include "platform/desktop/overlays/video_overlay.h"

namespace pennaro {
namespace {

class PlaceholderAd : public Ad {
public:
    explicit PlaceholderAd(OverlayPresenter& overlays) : overlays(overlays) {}

    AdEvents& Events() override { return events; }
    bool CanShow() const override { return !wasShown; }
    std::string AdapterClassName() const override { return "Placeholder"; }

    void Show(Action onRewardEarned) override
    {
        wasShown = true;
        // The events are copied, because the video may outlast this object.
        overlays.Present<VideoOverlay>("overlays/video", [events = events, onRewardEarned](VideoOverlay& video) {
            if (onRewardEarned)
                video.watchedToTheEnd.Connect(video, onRewardEarned);
            video.closed.Connect(video, [closed = events.closed] { closed.Emit(); });
            events.paid.Emit(0);
        });
    }

private:
    OverlayPresenter& overlays;
    AdEvents events;
    bool wasShown = false;
};

} // namespace

void PlaceholderAds::Start(Action onStarted)
{
    later.Post(std::move(onStarted));
}

void PlaceholderAds::Load(AdFormat /*format*/, const std::string& /*unitId*/,
                          std::function<void(std::unique_ptr<Ad>)> onDone)
{
    later.Post([this, onDone] { onDone(std::make_unique<PlaceholderAd>(overlays)); });
}

} // namespace pennaro
