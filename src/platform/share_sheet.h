#pragma once

#include "engine/resources/picture.h"

#include <functional>

namespace pennaro {

struct ShareContent {
    std::string text;
    std::string link;
    /// Attached as "Image.png".
    std::optional<Picture> picture;
};

enum class ShareResult { shared, notShared };

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// The game is in the background while the sheet is up. The callback may be empty.
    virtual void Share(ShareContent content, std::function<void(ShareResult)> onDone) = 0;
};

} // namespace pennaro
