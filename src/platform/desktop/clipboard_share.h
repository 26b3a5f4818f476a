#pragma once

#include "platform/share_sheet.h"

namespace pennaro {

class Device;
class FileSystem;
class OverlayPresenter;

/// Once the player confirms, the text and the link are on the clipboard and the picture is in the data folder.
class ClipboardShare : public ShareSheet {
public:
    ClipboardShare(OverlayPresenter& overlays, Device& device, FileSystem& files)
        : overlays(overlays), device(device), files(files)
    {
    }

    void Share(ShareContent content, std::function<void(ShareResult)> onDone) override;

private:
    ShareResult HandOver(const ShareContent& content);

    OverlayPresenter& overlays;
    Device& device;
    FileSystem& files;
};

} // namespace pennaro
