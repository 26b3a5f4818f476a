#include "data/pictures/picture_files.h"

#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/save/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/file_system.h"
#include "platform/platform.h"

#include <algorithm>

namespace pennaro::PictureFiles {
namespace {

// The name also ends an address, in which the last three have a meaning of their own.
bool IsPlainCharacter(unsigned char character)
{
    return character >= ' ' && std::string_view("/\\%?#").find(static_cast<char>(character)) == std::string_view::npos;
}

// A record's main, temporary and set-aside files all begin with its id. Some file systems ignore case.
bool BelongsToSaveStore(std::string_view name)
{
    const std::string folded = ToLowerAscii(name);
    return folded.starts_with(GameData::Instance().SaveId()) || folded.starts_with(FireStoreData::Instance().SaveId());
}

void LogWriteFailure(const std::exception& exception)
{
    if (dynamic_cast<const IoError*>(&exception))
        Log::Warning("Error writing to file: {}", exception.what());
    else
        Log::Warning("An error occurred: {}", exception.what());
}

} // namespace

bool IsSafeName(std::string_view name)
{
    return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, IsPlainCharacter) &&
           !BelongsToSaveStore(name);
}

std::string SaveFolderPath()
{
    return SaveManager::SaveFolderPath() + "/";
}

bool Exists(const std::string& name)
{
    return ThePlatform().Files().Exists(SaveFolderPath() + name);
}

void WriteImageToDisk(const std::string& name, std::string bytes)
{
    ThePlatform().Files().WriteAsync(SaveFolderPath() + name, std::move(bytes), LogWriteFailure);
}

} // namespace pennaro::PictureFiles
