/*
 * Makes a uniquely named folder in the system's temporary directory, reads and writes files in it,
 * and deletes it on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pennaro {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "pennaro-XXXXXX")
{
    // Replaces the X's in the string's own buffer, so path then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view bytes) const
{
    // The name must be relative, as an absolute one would replace the folder.
    const auto file = std::filesystem::path(path) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TemporaryFolder::Read(std::string_view name) const
{
    std::ostringstream bytes;
    bytes << std::ifstream(std::filesystem::path(path) / name, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace pennaro
