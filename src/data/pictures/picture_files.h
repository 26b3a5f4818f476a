#pragma once

#include <string>
#include <string_view>

/// Downloaded pictures, which share their folder with the saves.
namespace pennaro::PictureFiles {

/// Names come from outside. A safe one is a plain file name that cannot be taken for one of the save store's.
bool IsSafeName(std::string_view name);

/// Ends with "/".
std::string SaveFolderPath();

bool Exists(const std::string& name);

/// Nobody waits for it, and a failure is only logged.
void WriteImageToDisk(const std::string& name, std::string bytes);

} // namespace pennaro::PictureFiles
