#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The steps on the disk that keep a save from being lost.
namespace pennaro::SaveFiles {

/// Writes the temporary file and renames it over the other, which so is always wholly old or wholly new. Throws.
void Replace(const std::string& path, const std::string& temporaryPath, std::string_view text);

/// Whether the file was written after the other and holds something else. False when either cannot be read.
bool IsNewer(const std::string& path, const std::string& otherPath);

/// None, with a warning, when the file cannot be read.
std::optional<std::string> TryRead(const std::string& path);

// Both keep a damaged file from the next save, as "<name>.damaged". A failure is only logged.
void MoveAside(const std::string& path);
void CopyAside(const std::string& path, std::string_view content);

} // namespace pennaro::SaveFiles
