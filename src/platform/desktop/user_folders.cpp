/*
 * Works out the data folders from the XDG variables, with the usual defaults where they are not
 * set.
 */
#include "platform/desktop/user_folders.h"

#include "engine/core/strings.h"

#include <cstdlib>

namespace pennaro {
namespace {

// A variable that is set but empty counts as unset.
std::string Variable(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string DataHome()
{
    // With HOME as /home/user and XDG_DATA_HOME unset, this is /home/user/.local/share.
    return Variable("XDG_DATA_HOME", Variable("HOME", ".") + "/.local/share");
}

} // namespace

std::string DefaultDataFolder()
{
    return DataHome() + "/pennaro";
}

std::vector<std::string> SharedDataFolders()
{
    std::vector<std::string> folders{DataHome()};
    const std::string system = Variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    for (const std::string_view folder : Split(system, ':'))
        folders.emplace_back(folder);
    return folders;
}

} // namespace pennaro
