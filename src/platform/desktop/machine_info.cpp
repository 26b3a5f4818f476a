#include "platform/desktop/machine_info.h"

#include "engine/core/log.h"
#include "platform/file_system.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <random>

namespace pennaro {
namespace {

constexpr std::string_view kApplicationId = "com.pennaro.raduvu";
constexpr std::string_view kIdDigits = "0123456789abcdef";
constexpr std::size_t kIdLength = 32;

std::string MakeDeviceId()
{
    std::random_device entropy;
    std::string id;
    while (id.size() < kIdLength)
        id += kIdDigits[entropy() % kIdDigits.size()];
    return id;
}

bool IsDeviceId(std::string_view text)
{
    return text.size() == kIdLength && text.find_first_not_of(kIdDigits) == std::string_view::npos;
}

std::string KeptDeviceId(FileSystem& files)
{
    const std::string path = files.DataFolder() + "/device_id";
    const std::string fresh = MakeDeviceId();
    try {
        if (std::string kept = files.Exists(path) ? files.Read(path) : ""; IsDeviceId(kept))
            return kept;
        files.Write(path, fresh);
    } catch (const std::exception& failure) {
        Log::Warning("The device id lasts for this run only: {}", failure.what());
    }
    return fresh;
}

std::string SystemLanguage()
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const std::string language = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return language.size() == 2 ? language : "en";
}

} // namespace

DeviceInfo DescribeMachine(FileSystem& files, std::string appVersion)
{
    utsname system{};
    uname(&system);
    return {.uniqueId = KeptDeviceId(files),
            .model = fmt::format("Desktop {}", system.machine),
            .name = system.nodename,
            .osVersion = fmt::format("{} {}", system.sysname, system.release),
            .systemLanguage = SystemLanguage(),
            .appVersion = std::move(appVersion),
            .applicationId = std::string(kApplicationId)};
}

} // namespace pennaro
