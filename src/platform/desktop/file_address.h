#pragma once

#include "platform/http_client.h"

namespace pennaro {

bool IsFileAddress(std::string_view url);

/// The answer to a "file://" address, whose path is taken as it stands. An unreadable file is a network error.
HttpResponse FetchFile(std::string_view url);

} // namespace pennaro
