#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// The three switches, and the way to the other dialogs and pages of the settings.
class PopUpSettings : public PopUp {
public:
    explicit PopUpSettings(Binding& binding);

protected:
    void OnFirstShown() override;

private:
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void ShowSwitches() const;

    // Each asks for the next dialog before it closes this one, so that there is no gap between the two.
    void CountryClick();
    void StatisticClick();
    void RateUs();
    void ResetGameClick();

    static void VersionClickTokenCopy();

    SpriteRef onButton = Value<SpriteRef>("onButton");
    SpriteRef OffButton = Value<SpriteRef>("OffButton");
    SpriteRef soundOn = Value<SpriteRef>("soundOn");
    SpriteRef soundOff = Value<SpriteRef>("soundOff");
    SpriteRef musicOn = Value<SpriteRef>("musicOn");
    SpriteRef musicOff = Value<SpriteRef>("musicOff");
    SpriteRef vibrationOn = Value<SpriteRef>("vibrationOn");
    SpriteRef vibrationOff = Value<SpriteRef>("vibrationOff");
    Handle<Image> soundImage = Widget<Image>("sound");
    Handle<Image> musicImage = Widget<Image>("music");
    Handle<Image> vibrationImage = Widget<Image>("vibration");
    Handle<Image> soundIconImage = Widget<Image>("sound/icon");
    Handle<Image> musicIconImage = Widget<Image>("music/icon");
    Handle<Image> vibrationIconImage = Widget<Image>("vibration/icon");
    Handle<Text> version = Widget<Text>("version/text");
};

} // namespace pennaro
