#pragma once

#include "platform/desktop/open_file.h"

#include <fcntl.h>

#include <stdexcept>

namespace pennaro {

/// Keeps a second game from writing over the saves of the first. A crash leaves no stale lock.
class DataFolderLock {
public:
    /// Throws, with a line fit for the player, when the folder is in use.
    explicit DataFolderLock(const std::string& folder) : file(folder + "/lock", O_RDWR | O_CREAT)
    {
        if (!file.TryLock())
            throw std::runtime_error("Pennaro is already running on the data folder " + folder);
    }

private:
    OpenFile file;
};

} // namespace pennaro
