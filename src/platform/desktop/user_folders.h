#pragma once

#include <string>
#include <vector>

// The folders that the XDG variables name.
namespace pennaro {

/// Where the player's files are unless another folder is asked for.
std::string DefaultDataFolder();

/// Where installed programs keep their data: the user's folder, then the system's.
std::vector<std::string> SharedDataFolders();

} // namespace pennaro
