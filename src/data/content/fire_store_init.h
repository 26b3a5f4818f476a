#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

/// The game's traffic with the cloud document database.
namespace pennaro::FireStoreInit {

/// Reads the settings and then, if they have changed, the levels; `LoaderHooks` tells how it ends. When the database
/// cannot be used it starts the offline copy instead, and returns false.
bool Initialize();

/// Sends a feedback message, filed under the time. The completion runs once: at once when there is no database.
void WriteUserData(std::string_view language, std::string_view database, std::string_view text,
                   std::int64_t unixSeconds, std::function<void(bool written)> onDone);

} // namespace pennaro::FireStoreInit
