/*
 * Gathers leaderboard requests and posts them together, at least a second apart. The public calls
 * build their JSON through WireFormat and queue it in CommonRequest. OnFrame hands the whole queue
 * to UploadC once the delay has run out, and Dispatch matches each element of the answer to its
 * request by id and calls its callback. One shared client, made by Get on a kept node, does this
 * for the game.
 */
#include "meta/leaderboard/quillmere_api.h"

#include "data/game_data.h"
#include "engine/engine.h"
#include "engine/markup/element.h"
#include "engine/scene/scene_stack.h"
#include "engine/tasks/pending.h"
#include "meta/leaderboard/wire_format.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

#include <map>

namespace pennaro {
namespace {

constexpr float kSecondsBetweenBatches = 1;
constexpr int kTimeoutSeconds = 10;

/// None when the request could not even be made.
std::optional<Pending<HttpResponse>> Post(const std::string& url, std::string body)
{
    try {
        Pending<HttpResponse> response;
        ThePlatform().Http().Send({.url = url,
                                   .timeoutSeconds = kTimeoutSeconds,
                                   .method = HttpRequest::Method::post,
                                   .contentType = "application/json",
                                   .body = std::move(body)},
                                  response.Resolver());
        return response;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

struct QuillmereApi::Request {
    Json data;
    OnFinish on_finish;
    int id = 0;
};

QuillmereApi::QuillmereApi(Binding& binding) : Component(binding), url(Value("url", std::string(kStudioAddress))) {}

// Defined here, where Request is complete, as destroying the queued requests needs the full type.
QuillmereApi::~QuillmereApi() = default;

QuillmereApi& QuillmereApi::Get()
{
    if (!instance) {
        const Element blank;
        Binding binding(blank, TheEngine().Scenes().Kept().AddChild("QuillmereApi"));
        auto client = std::make_unique<QuillmereApi>(binding);
        // Must be set before the node is activated: OnFirstShown calls Get when there is no
        // instance, and would come back in here. The handle stays good after the move below, which
        // passes on ownership and leaves the object in place.
        instance = *client;
        binding.node.Attach(std::move(client));
        binding.node.SetActive(true);
    }
    return *instance;
}

void QuillmereApi::GetGlobalLeaderboard(int type, OnFinish on_finish)
{
    CommonRequest(WireFormat::GlobalListRequest(type, GetPlayerId()), std::move(on_finish));
}

void QuillmereApi::GetLocalLeaderboard(int type, OnFinish on_finish)
{
    CommonRequest(WireFormat::LocalListRequest(type, GetPlayerId()), std::move(on_finish));
}

void QuillmereApi::GetCurrentLeaderboardId(int type, const std::string& leaderboardId, OnFinish on_finish)
{
    CommonRequest(WireFormat::PeriodIdRequest(type, leaderboardId), std::move(on_finish));
}

void QuillmereApi::UpdateLeaderboardSystem(int type, const std::string& leaderboardId, int stars, OnFinish on_finish)
{
    CommonRequest(WireFormat::ScoreRequest(type, GetPlayerId(), leaderboardId, stars), std::move(on_finish));
}

void QuillmereApi::CommonRequest(Json data, OnFinish on_finish)
{
    // The id ties an answer to its callback. It is sent as text, so 7 travels as "7", and Dispatch
    // looks it up in the same form.
    const int id = requestid++;
    data["id"] = std::to_string(id);
    requests.push_back({std::move(data), std::move(on_finish), id});
    TheEngine().WakeWithin(delay);
}

Json QuillmereApi::GetCommonData()
{
    return {{"packageName", GetPackageName()},
            {"version", GetVersion()},
            {"playerId", GetPlayerId()},
            {"userType", "regular"},
            {"countryCode", GetCountryCode()}};
}

std::string QuillmereApi::GetPackageName()
{
    return "ANDROID_" + ThePlatform().Machine().Info().applicationId;
}

std::string QuillmereApi::GetVersion()
{
    return ThePlatform().Machine().Info().appVersion;
}

// The screen passes this same id to ReadList along with each answer.
std::string QuillmereApi::GetPlayerId()
{
    return ThePlatform().Machine().Info().uniqueId;
}

std::string QuillmereApi::GetCountryCode()
{
    return GameData::Instance().countryCode;
}

void QuillmereApi::OnFirstShown()
{
    // A client placed in a scene passes its address on to the shared one, but only if none exists
    // yet.
    if (!instance)
        Get().url = url;
}

void QuillmereApi::OnFrame(float seconds)
{
    // Runs down even while the queue is empty, so a request after a quiet second need not wait.
    // With 0.6 left, a queued request asks for a frame within 0.6 seconds and goes out with
    // whatever joins it by then.
    delay -= seconds;
    if (requests.empty())
        return;
    if (delay > 0) {
        TheEngine().WakeWithin(delay);
        return;
    }
    delay = kSecondsBetweenBatches;
    // The queue is emptied before the upload starts, so requests made during the wait go into a
    // later batch.
    StartTask(UploadC(std::exchange(requests, {})));
}

// Takes the batch by value, so that the requests live in the coroutine while it waits for the
// response.
Task QuillmereApi::UploadC(Batch batch)
{
    const auto posted = Post(url, BodyOf(batch));
    if (!posted)
        co_return;
    const HttpResponse response = co_await *posted;
    // The body is read only if the network did not fail. The true passed to the callbacks marks an
    // error.
    if (response.IsNetworkError() || !Dispatch(batch, response.body))
        for (const Request& request : batch)
            request.on_finish("error", true);
}

std::string QuillmereApi::BodyOf(const Batch& batch)
{
    Json envelope = GetCommonData();
    // The common fields are sent once for the whole batch. The first push_back turns the missing
    // "requests" entry into an array, and OnFrame never passes an empty batch.
    for (const Request& request : batch)
        envelope["requests"].push_back(request.data);
    return Utilities::ConvertToJsonString(envelope);
}

bool QuillmereApi::Dispatch(const Batch& batch, std::string_view answer)
{
    std::map<std::string, OnFinish> unanswered;
    for (const Request& request : batch)
        unanswered[std::to_string(request.id)] = request.on_finish;

    try {
        const Json elements = ParseJson(answer);
        // Throws if the answer is not an array, which the catch below turns into false, as it does
        // for text that cannot be parsed.
        for (const Json& element : elements.get_ref<const Json::array_t&>()) {
            // Extracting removes the entry, so an id can be matched once. With 4 and 5 in the
            // batch, an element for 9 or a second one for 4 finds nothing and ends the reading.
            const auto entry = unanswered.extract(WireFormat::AnsweredId(element));
            if (!entry)
                return false;
            entry.mapped()(element, element.contains("errorId"));
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace pennaro
