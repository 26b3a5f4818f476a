/*
 * Plays the network from scripts. Send records a request and queues it, and Poll asks Respond for
 * an answer to each waiting one, keeping those that have none yet. Scripts are consulted at that
 * moment, so one added after Send still applies.
 */
#include "support/fakes/fake_http.h"

#include "platform/desktop/file_address.h"

#include <algorithm>
#include <utility>

namespace pennaro {
namespace {

bool GoesTo(const HttpRequest& request, std::string_view part)
{
    return request.url.find(part) != std::string::npos;
}

} // namespace

void FakeHttp::Answer(std::string part, HttpResponse response)
{
    Serve(std::move(part), [response](const HttpRequest&) { return response; });
}

void FakeHttp::Serve(std::string part, Server answer)
{
    // Newest first, so that the search in Respond finds the latest script that fits.
    scripts.insert(scripts.begin(), {std::move(part), std::move(answer)});
}

void FakeHttp::Hang(std::string part)
{
    Serve(std::move(part), nullptr);
}

void FakeHttp::Unscript(std::string_view part)
{
    // Compares the whole part, not a piece of it: Unscript("news") leaves a script for
    // "news/latest" in place.
    std::erase_if(scripts, [part](const Script& script) { return script.part == part; });
}

std::vector<HttpRequest> FakeHttp::RequestsTo(std::string_view part) const
{
    std::vector<HttpRequest> found = requests;
    std::erase_if(found, [part](const HttpRequest& request) { return !GoesTo(request, part); });
    return found;
}

void FakeHttp::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    requests.push_back(request);
    waiting.push_back({std::move(request), std::move(onDone)});
}

void FakeHttp::Poll(float seconds)
{
    // The list is emptied before the loop, so a request that a callback sends waits for the next
    // Poll instead of growing the list being walked.
    for (Waiting& entry : std::exchange(waiting, {})) {
        entry.seconds += seconds;
        if (const std::optional<HttpResponse> response = Respond(entry))
            entry.onDone(*response);
        else
            waiting.push_back(std::move(entry));
    }
}

std::optional<HttpResponse> FakeHttp::Respond(const Waiting& entry) const
{
    const HttpRequest& request = entry.request;
    // Comes before the offline check, since local files need no network.
    if (IsFileAddress(request.url))
        return FetchFile(request.url);
    if (offline)
        return HttpResponse{.error = "Cannot reach the host"};

    const auto script = std::ranges::find_if(scripts, [&](const Script& each) { return GoesTo(request, each.part); });
    if (script == scripts.end())
        return server ? server(request) : HttpResponse{.status = 404};
    if (script->answer)
        return script->answer(request);
    // Reached by hanging requests. With a time-out of 10 and polls of 4 seconds, the wait stands
    // at 4, 8 and then 12, so the third Poll reports the time-out.
    if (entry.seconds >= static_cast<float>(request.timeoutSeconds))
        return HttpResponse{.error = "Request timeout"};
    return std::nullopt;
}

} // namespace pennaro
