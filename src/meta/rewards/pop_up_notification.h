#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// Pays the due return bonuses and the push gifts in one go, the moment it is shown.
class PopUpNotification : public PopUp {
public:
    explicit PopUpNotification(Binding& binding);

protected:
    void OnFirstShown() override;
    void OnClosing() override;

private:
    void ShowGift() const;

    Handle<Text> AmountText = Widget<Text>("amount");
    Handle<Image> mainImage = Widget<Image>("mainImage");
    SpriteRef coinSprite = Value<SpriteRef>("coinSprite");
    SpriteRef hintsSprite = Value<SpriteRef>("hintsSprite");
    SpriteRef coinHintsSprite = Value<SpriteRef>("coinHintsSprite");
    int coinsToCollect = 0;
    int hintsToCollent = 0;
};

} // namespace pennaro
