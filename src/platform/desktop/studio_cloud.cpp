/*
 * Maps each cloud document to an address at the studio: Read fetches it with a GET and Write sends
 * its JSON with a POST. Answers pass through ResultOf, which turns an HTTP response into a
 * CloudResult. The callbacks capture only onDone, not this object.
 */
#include "platform/desktop/studio_cloud.h"

#include "platform/http_client.h"

#include <fmt/core.h>

namespace pennaro {
namespace {

constexpr int kTimeoutSeconds = 5;
constexpr int kNotFound = 404;

std::string DocumentAddress(const std::string& collection, const std::string& id)
{
    return fmt::format("{}documents/{}/{}", kStudioAddress, collection, id);
}

// The error is the client's own text when no answer came, and otherwise the status, such as "HTTP
// status 503".
CloudResult ResultOf(HttpResponse response)
{
    if (response.Succeeded())
        return {.content = std::move(response.body)};
    return {.status = CloudResult::Status::failed,
            .error = response.IsNetworkError() ? response.error : fmt::format("HTTP status {}", response.status)};
}

} // namespace

void StudioCloud::CheckDependencies(Callback onDone)
{
    // No request is made: the answer is the same each time, and goes through the queue.
    later.Post([onDone] { onDone({.content = std::string(kAvailable)}); });
}

void StudioCloud::Read(const std::string& collection, const std::string& id, Callback onDone)
{
    http.Send({.url = DocumentAddress(collection, id), .timeoutSeconds = kTimeoutSeconds},
              [onDone](HttpResponse response) {
                  // A missing document is an ordinary answer, so it skips ResultOf, which would
                  // report the 404 as failed.
                  onDone(response.status == kNotFound ? CloudResult() : ResultOf(std::move(response)));
              });
}

void StudioCloud::Write(const std::string& collection, const std::string& id, std::string json, Callback onDone)
{
    http.Send({.url = DocumentAddress(collection, id),
               .timeoutSeconds = kTimeoutSeconds,
               .method = HttpRequest::Method::post,
               .contentType = "application/json",
               .body = std::move(json)},
              [onDone](HttpResponse response) { onDone(ResultOf(std::move(response))); });
}

} // namespace pennaro
