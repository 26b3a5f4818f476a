/*
 * Adds entries to a log file, one line of JSON for each, and moves a full file aside first.
 */
#include "platform/desktop/json_lines.h"

#include "engine/core/log.h"
#include "platform/desktop/open_file.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace pennaro {

void JsonLines::Append(const nlohmann::ordered_json& entry)
{
    // Invalid UTF-8 is replaced, as dump would otherwise throw, and here that is outside the try.
    const std::string line = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    try {
        RotateIfFull();
        OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(line);
    } catch (const std::exception& failure) {
        if (!std::exchange(hasWarned, true))
            Log::Warning("Cannot add to a log: {}", failure.what());
    }
}

void JsonLines::RotateIfFull() const
{
    // Checked before the entry is added, so the file may pass kFullSize by one entry. An earlier
    // ".1" is overwritten.
    if (std::filesystem::exists(path) && std::filesystem::file_size(path) >= kFullSize)
        std::filesystem::rename(path, path + ".1");
}

} // namespace pennaro
