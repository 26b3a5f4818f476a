/*
 * Shares through a sheet that previews the content first. When the sheet closes, a confirmed one
 * sends the content through HandOver, and onDone, if there is one, gets the result.
 */
#include "platform/desktop/clipboard_share.h"

#include "engine/core/log.h"
#include "platform/desktop/overlays/overlay_presenter.h"
#include "platform/desktop/overlays/share_overlay.h"
#include "platform/device.h"
#include "platform/file_system.h"

namespace pennaro {

void ClipboardShare::Share(ShareContent content, std::function<void(ShareResult)> onDone)
{
    overlays.Present<ShareOverlay>("overlays/share", [this, content = std::move(content), onDone](ShareOverlay& sheet) {
        sheet.Preview(content);
        sheet.closed.Connect(sheet, [this, &sheet, content, onDone] {
            const ShareResult result = sheet.WasConfirmed() ? HandOver(content) : ShareResult::notShared;
            if (onDone)
                onDone(result);
        });
    });
}

ShareResult ClipboardShare::HandOver(const ShareContent& content)
{
    // The picture is written before the clipboard is touched, so a failed write leaves what was
    // copied earlier.
    try {
        if (content.picture)
            files.Write(files.DataFolder() + "/Image.png", EncodePng(*content.picture));
    } catch (const std::exception& failure) {
        Log::Warning("Cannot share the picture: {}", failure.what());
        return ShareResult::notShared;
    }
    // Text "Hi" with link "L" gives "Hi", a line break and "L"; either one alone is copied without
    // the break.
    const bool hasBoth = !content.text.empty() && !content.link.empty();
    device.CopyToClipboard(content.text + (hasBoth ? "\n" : "") + content.link);
    return ShareResult::shared;
}

} // namespace pennaro
