#include "support/fakes/fake_ads.h"

#include "engine/engine.h"

#include <stdexcept>

namespace pennaro {

class FakeAds::LoadedAd : public Ad {
public:
    LoadedAd(FakeAds& sdk, AdFormat format) : sdk(sdk), format(format) {}

    AdEvents& Events() override
    {
        FailIfScripted(Call::events);
        return events;
    }

    bool CanShow() const override
    {
        FailIfScripted(Call::canShow);
        return !wasShown && !sdk.unshowable.contains(format);
    }

    std::string AdapterClassName() const override
    {
        FailIfScripted(Call::adapterClassName);
        return "FakeAdapter";
    }

    void Show(Action onRewardEarned) override
    {
        FailIfScripted(Call::show);
        wasShown = true;
        sdk.later.Post(std::bind_front(&FakeAds::Begin, &sdk, format, events, std::move(onRewardEarned)));
    }

private:
    void FailIfScripted(Call call) const
    {
        if (sdk.throwing.contains(call))
            throw std::runtime_error("The ad is broken");
    }

    FakeAds& sdk;
    AdFormat format;
    AdEvents events;
    bool wasShown = false;
};

void FakeAds::Start(Action onStarted)
{
    started = true;
    later.Post(std::move(onStarted));
}

void FakeAds::Load(AdFormat format, const std::string& unitId, std::function<void(std::unique_ptr<Ad>)> onDone)
{
    requested.push_back(format);
    unitIds[format] = unitId;
    later.Post([this, format, onDone] {
        onDone(filled.contains(format) ? std::make_unique<LoadedAd>(*this, format) : nullptr);
    });
}

void FakeAds::Begin(AdFormat format, const AdEvents& events, const Action& onRewardEarned)
{
    if (viewing == Viewing::failsToShow)
        return events.failedToShow.Emit();
    shown.push_back(format);
    TheEngine().Leave(Absence::coveredByOverlay);
    events.paid.Emit(prices[format]);
    later.Post([this, events, onRewardEarned] { End(events, onRewardEarned); });
}

void FakeAds::End(const AdEvents& events, const Action& onRewardEarned) const
{
    if (viewing == Viewing::toTheEnd && onRewardEarned)
        onRewardEarned();
    TheEngine().Return(Absence::coveredByOverlay);
    events.closed.Emit();
}

} // namespace pennaro
