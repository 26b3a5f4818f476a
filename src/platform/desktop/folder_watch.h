#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace pennaro {

/// Tells when files have been written into a folder, or moved in, without listing it. The folder may be missing, or be
/// removed and made again, with or without the folders above it: the watch then waits on the nearest one that is
/// there, and comes back down as they are made.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    /// Can be read when there are changes to take.
    int Descriptor() const { return notifier; }
    /// Whether the folder may hold files that it did not hold at the last call: one was written or moved in, or the
    /// watch on the folder itself has been made, as it is at the first call. Never waits.
    bool TakeChanges();

private:
    /// Watches the folder, or while it is missing the nearest folder above it that is there.
    void Follow();
    /// False when the event tells of a change that needs the watch to be made again.
    bool Note(int from, std::uint32_t mask, std::string_view name);

    /// The folder first, then each folder above it.
    std::vector<std::filesystem::path> chain;
    int notifier;
    int watch = -1;
    /// Into the chain; the folder itself is 0.
    std::size_t watched = 0;
    bool isLookDue = false;
};

} // namespace pennaro
