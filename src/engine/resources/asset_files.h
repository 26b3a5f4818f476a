#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game, looked up by a relative name in a list of folders.
namespace pennaro::AssetFiles {

/// The folders that belong to the running program: an installation's, or the build's and the source tree's.
std::vector<std::string> FoldersOfThisProgram();

/// Earlier folders win.
void SetFolders(std::vector<std::string> folders);

/// The full path; none when there is no such file or the name would leave the folders.
std::optional<std::string> Find(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// For a reader with folders of its own, which needs no engine.
std::optional<std::string> FindIn(const std::vector<std::string>& folders, std::string_view name);
std::optional<std::string> ReadFrom(const std::vector<std::string>& folders, std::string_view name);

} // namespace pennaro::AssetFiles
