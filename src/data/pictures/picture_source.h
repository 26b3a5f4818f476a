#pragma once

#include "engine/tasks/task.h"

#include <functional>
#include <memory>
#include <string>

namespace pennaro {

class Sprite;

enum class PictureEncoding { jpeg, png };

/// Where a picture may be found, cheapest first: among the resources, in the save folder, on its host.
struct PictureSource {
    /// Its name in the save folder and on the host. A picture whose name is not safe is looked for nowhere.
    std::string fileName;
    std::string resourcePath;
    /// The file name is appended to it.
    std::string hostAddress;
    /// How a download is kept in the save folder.
    PictureEncoding encoding = PictureEncoding::jpeg;
};

enum class PictureOrigin { resources, download };

using PictureCallback = std::function<void(std::shared_ptr<const Sprite>, PictureOrigin)>;

/// Calls back only on success, as the task's last step.
Task LoadPicture(PictureSource source, PictureCallback onLoaded);

/// Spares a later load the network. Calls back only for a resource: a download goes to the disk as it came.
Task PrefetchPicture(PictureSource source, PictureCallback onLoaded);

} // namespace pennaro
