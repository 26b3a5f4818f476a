#pragma once

#include "engine/tasks/pending.h"
#include "platform/http_client.h"

// Addresses often come from the remote settings, so both operations refuse any that is not http or https.
namespace pennaro::Utilities {

/// A GET with a time-out of five seconds.
Pending<HttpResponse> FetchWebAddress(std::string url);

/// In the system browser; the trip there counts as the game's own.
void OpenURL(std::string_view url);
void OpenTermOfUse();
void OpenPrivacyPolicy();

} // namespace pennaro::Utilities
