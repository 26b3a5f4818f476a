/*
 * Splits requests in two. With a studio inside the process, or for an address that is not a web
 * address, the answer is made locally from a file or the studio function; the rest goes to curl.
 */
#include "platform/desktop/desktop_http.h"

#include "platform/desktop/file_address.h"

namespace pennaro {

DesktopHttp::DesktopHttp(StudioRoute route, CallQueue& later) : studio(std::move(route)), later(later)
{
    if (auto* address = std::get_if<std::string>(&studio); address && !address->ends_with('/'))
        *address += '/';
}

void DesktopHttp::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    const auto* address = std::get_if<std::string>(&studio);
    // Posted rather than answered at once, so that onDone does not run inside Send.
    if (!address || !IsWebAddress(request.url))
        return later.Post([this, request = std::move(request), onDone] { onDone(AnswerLocally(request)); });

    if (request.url.starts_with(kStudioAddress))
        request.url.replace(0, kStudioAddress.size(), *address);
    // Made for the first request that needs it, so a studio in the process never starts curl.
    if (!network)
        network.emplace();
    network->Send(std::move(request), std::move(onDone));
}

void DesktopHttp::Poll()
{
    if (IsBusy())
        network->Poll();
}

HttpResponse DesktopHttp::AnswerLocally(const HttpRequest& request) const
{
    if (IsFileAddress(request.url))
        return FetchFile(request.url);
    if (!request.url.starts_with(kStudioAddress))
        return {.error = "Cannot reach " + request.url};
    try {
        return std::get<InProcessStudio>(studio)(request);
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

} // namespace pennaro
