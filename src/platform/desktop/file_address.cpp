#include "platform/desktop/file_address.h"

#include "platform/desktop/open_file.h"

#include <fcntl.h>

namespace pennaro {
namespace {

constexpr std::string_view kFileScheme = "file://";

} // namespace

bool IsFileAddress(std::string_view url)
{
    return url.starts_with(kFileScheme);
}

HttpResponse FetchFile(std::string_view url)
{
    try {
        return {.status = 200, .body = OpenFile(std::string(url.substr(kFileScheme.size())), O_RDONLY).ReadAll()};
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

} // namespace pennaro
