/*
 * Puts the platform's file calls in an order that protects the last good save. Replace lets a
 * failed write or move out to its caller, while reading, deleting and setting aside go through
 * Attempt, which turns an exception into a warning.
 */
#include "data/save/save_files.h"

#include "engine/core/log.h"
#include "platform/file_system.h"
#include "platform/platform.h"

#include <filesystem>

namespace pennaro::SaveFiles {
namespace {

constexpr const char* kDamagedSuffix = ".damaged";

void Attempt(std::string_view verb, const std::string& path, const std::function<void(FileSystem&)>& step)
{
    try {
        step(ThePlatform().Files());
    } catch (const std::exception& error) {
        Log::Warning("Could not {} {}: {}", verb, path, error.what());
    }
}

} // namespace

void Replace(const std::string& path, const std::string& temporaryPath, std::string_view text)
{
    FileSystem& files = ThePlatform().Files();
    // The folder may have been removed while the game ran.
    if (const std::string folder = std::filesystem::path(path).parent_path(); !files.Exists(folder))
        files.CreateFolder(folder);
    // A temporary file that stands alone is the latest save, and must not be written over.
    if (!files.Exists(path) && files.Exists(temporaryPath))
        files.Move(temporaryPath, path);
    // A folder in the file's place would refuse every save.
    if (files.IsFolder(path))
        MoveAside(path);
    // While the old file is there the temporary one is not needed and goes. Without an old file it
    // stays, as after a failed move it holds the only save. The bare throw passes on the first
    // error, which a failed delete cannot replace.
    try {
        files.Write(temporaryPath, text);
        files.Move(temporaryPath, path);
    } catch (const IoError&) {
        if (files.Exists(path))
            Attempt("delete", temporaryPath, [&](FileSystem& disk) { disk.Delete(temporaryPath); });
        throw;
    }
}

bool IsNewer(const std::string& path, const std::string& otherPath)
{
    FileSystem& files = ThePlatform().Files();
    if (!files.Exists(path) || !files.Exists(otherPath))
        return false;
    // Times are compared before contents, so the files are read just when the first has the later
    // time. Equal times count as not newer.
    try {
        if (files.ModifiedTime(path) <= files.ModifiedTime(otherPath))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    const std::optional<std::string> text = TryRead(path);
    return text && text != TryRead(otherPath);
}

std::optional<std::string> TryRead(const std::string& path)
{
    std::optional<std::string> content;
    // content stays empty when the read throws, since Attempt swallows the exception.
    Attempt("read", path, [&](FileSystem& disk) { content = disk.Read(path); });
    return content;
}

void MoveAside(const std::string& path)
{
    // save.json becomes save.json.damaged, which frees the path. Replace goes on to its write even
    // if this fails.
    Attempt("keep aside", path, [&](FileSystem& disk) { disk.Move(path, path + kDamagedSuffix); });
}

void CopyAside(const std::string& path, std::string_view content)
{
    // Writes the content that the caller already holds and leaves the file at path where it is.
    Attempt("keep aside", path, [&](FileSystem& disk) { disk.Write(path + kDamagedSuffix, content); });
}

} // namespace pennaro::SaveFiles
