#pragma once

#include "engine/tasks/pending.h"
#include "platform/http_client.h"
#include "platform/platform.h"

namespace pennaro {

/// A GET with the usual time-out, for a task to await.
inline Pending<HttpResponse> Fetch(std::string url)
{
    Pending<HttpResponse> response;
    ThePlatform().Http().Send({.url = std::move(url)}, response.Resolver());
    return response;
}

} // namespace pennaro
