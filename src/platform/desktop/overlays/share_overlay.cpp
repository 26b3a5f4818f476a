#include "platform/desktop/overlays/share_overlay.h"

#include "engine/resources/sprite.h"
#include "platform/share_sheet.h"

namespace pennaro {

ShareOverlay::ShareOverlay(Binding& binding) : Overlay(binding)
{
    OnClick("confirm", &ShareOverlay::Confirm);
}

void ShareOverlay::Preview(const ShareContent& content)
{
    if (content.picture)
        picture->SetSprite(Sprite::FromPicture(*content.picture));
    link->SetText(content.link);
}

void ShareOverlay::Confirm()
{
    if (!IsClosing())
        confirmed = true;
    Close();
}

} // namespace pennaro
