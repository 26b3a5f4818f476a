/*
 * Finds and reads files by relative name in an ordered list of folders, taking the first folder
 * that has the file. Find and Read use the shared list from SetFolders, while FindIn and ReadFrom
 * do the same work on a list given by the caller.
 */
#include "engine/resources/asset_files.h"

#include "engine/core/process_state.h"
#include "engine/core/strings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pennaro::AssetFiles {
namespace {

ProcessState<std::vector<std::string>> assetFolders;

bool StaysInside(std::string_view name)
{
    // Refuses empty steps as well as "..". A null character is refused too, since the system would
    // end the path there.
    const auto isPlain = [](std::string_view step) { return !step.empty() && step != ".."; };
    return name.find('\0') == std::string_view::npos && std::ranges::all_of(Split(name, '/'), isPlain);
}

} // namespace

std::optional<std::string> FindIn(const std::vector<std::string>& folders, std::string_view name)
{
    if (!StaysInside(name))
        return std::nullopt;
    for (const std::string& folder : folders) {
        // With an error code to fill, a path that cannot be examined counts as not found instead
        // of throwing.
        std::error_code unreadable;
        if (std::string path = (folder + '/').append(name); std::filesystem::is_regular_file(path, unreadable))
            return path;
    }
    return std::nullopt;
}

std::vector<std::string> FoldersOfThisProgram()
{
    // For /opt/game/bin/program this is /opt/game. Without share/pennaro there, a program at
    // /src/build/bin/program gets /src/assets first and then /src/build/assets.
    const auto above = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (const auto installed = above / "share/pennaro"; std::filesystem::is_directory(installed))
        return {installed};
    return {above.parent_path() / "assets", above / "assets"};
}

void SetFolders(std::vector<std::string> folders)
{
    *assetFolders = std::move(folders);
}

std::optional<std::string> Find(std::string_view name)
{
    return FindIn(*assetFolders, name);
}

std::optional<std::string> Read(std::string_view name)
{
    return ReadFrom(*assetFolders, name);
}

std::optional<std::string> ReadFrom(const std::vector<std::string>& folders, std::string_view name)
{
    const auto path = FindIn(folders, name);
    // A name that was not found opens no file, so the one test below covers both a missing and an
    // unreadable file.
    std::ifstream file(path.value_or(""), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file adds nothing here and gives an empty string, not nullopt.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace pennaro::AssetFiles
