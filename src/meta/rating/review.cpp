/*
 * Records ratings and runs the app store's review as a task of the process, not of a scene.
 * Pending turns the platform's two callbacks into awaits, first for the flow and then for its
 * launch.
 */
#include "meta/rating/review.h"

#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "engine/scene/process_host.h"
#include "engine/tasks/pending.h"
#include "platform/app_review.h"
#include "platform/platform.h"
#include "services/analytics/events_manager.h"
#include "shell/web.h"

namespace pennaro {
namespace {

// Taken by value, because the coroutine runs on after StartReview has returned.
Task Review(Handle<Node> spinner, std::string storeListingUrl, Action onEnd)
{
    AppReview& reviewManager = ThePlatform().Review();
    const Pending<std::optional<AppReview::Flow>> request;
    reviewManager.RequestFlow(request.Resolver());
    const std::optional<AppReview::Flow> playReviewInfo = co_await request;

    bool wasLaunched = false;
    if (playReviewInfo) {
        const Pending<bool> launch;
        reviewManager.LaunchFlow(*playReviewInfo, launch.Resolver());
        wasLaunched = co_await launch;
    }

    // The spinner may have gone with its screen during the awaits.
    if (spinner)
        spinner->Hide();
    if (!wasLaunched)
        Utilities::OpenURL(storeListingUrl);
    // Reached after success and failure alike.
    onEnd();
}

} // namespace

void RecordRating(int starAmount)
{
    GameData::Instance().isRateUs = true;
    EventsManager::LogEventRateUs(starAmount);
}

bool DeservesReview(int starAmount)
{
    // With a minimum of 4, ratings of 4 and 5 qualify and 3 does not.
    return starAmount >= FireStoreData::Instance().minimumRateUsStars;
}

void StartReview(Node& spinner, std::string storeListingUrl, Action onEnd)
{
    spinner.Show();
    ProcessHost().StartTask(Review(spinner, std::move(storeListingUrl), std::move(onEnd)));
}

} // namespace pennaro
