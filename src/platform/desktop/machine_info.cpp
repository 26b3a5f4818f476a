#include "platform/desktop/machine_info.h"

#include "engine/core/log.h"
#include "platform/file_system.h"
#include "platform/studio_fields.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <random>

namespace pennaro {
namespace {

constexpr std::string_view kApplicationId = "com.pennaro.raduvu";
constexpr std::string_view kIdDigits = "0123456789abcdef";

std::string MakeDeviceId()
{
    std::random_device entropy;
    std::string id;
    while (id.size() < StudioFields::kPlayerIdLength)
        id += kIdDigits[entropy() % kIdDigits.size()];
    return id;
}

bool IsDeviceId(std::string_view text)
{
    return text.size() == StudioFields::kPlayerIdLength && text.find_first_not_of(kIdDigits) == std::string_view::npos;
}

std::string KeptDeviceId(FileSystem& files)
{
    const std::string path = files.DataFolder() + "/device_id";
    std::string fresh = MakeDeviceId();
    try {
        if (std::string kept = files.Exists(path) ? files.Read(path) : ""; IsDeviceId(kept))
            return kept;
        files.Write(path, fresh);
    } catch (const std::exception& failure) {
        Log::Warning("The device id lasts for this run only: {}", failure.what());
    }
    return fresh;
}

/// One part of the user's first locale, if it is a two-letter code.
std::optional<std::string> LocaleCode(const char* SDL_Locale::*part)
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const std::string code = locales && locales->*part ? locales->*part : "";
    SDL_free(locales);
    return code.size() == 2 ? std::optional(code) : std::nullopt;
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
            .systemLanguage = LocaleCode(&SDL_Locale::language).value_or("en"),
            .appVersion = std::move(appVersion),
            .applicationId = std::string(kApplicationId)};
}

std::string MachineCountry()
{
    return LocaleCode(&SDL_Locale::country).value_or("");
}

} // namespace pennaro
