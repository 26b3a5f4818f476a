/*
 * Flips the sound, music and vibration flags directly in GameData and repaints the switches from
 * there, so the dialog holds no copy that could drift. The buttons that lead to another dialog ask
 * the manager for it first and then close this one, which brings the waiting dialog forward.
 */
#include "shell/settings/pop_up_settings.h"

#include "data/game_data.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "services/push/firebase_notification_controller.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/settings/pop_up_languages.h"
#include "shell/sound/music_backround.h"
#include "shell/sound/sound_controller.h"
#include "shell/web.h"

namespace pennaro {

PopUpSettings::PopUpSettings(Binding& binding) : PopUp(binding)
{
    // Only these need a click sound added. Sound and music play it in their own handlers, and the
    // buttons that open another dialog get it from ClosePopUp.
    for (const auto* button : {"vibration", "terms", "privacy"})
        OnClick(button, [] { SoundController::Play("click"); });
    OnClick("sound", &PopUpSettings::ToggleSound);
    OnClick("music", &PopUpSettings::ToggleMusic);
    OnClick("vibration", &PopUpSettings::ToggleVibration);
    OnClick("language", &PopUpSettings::CountryClick);
    OnClick("showStatistics", &PopUpSettings::StatisticClick);
    OnClick("rate", &PopUpSettings::RateUs);
    OnClick("resetGame", &PopUpSettings::ResetGameClick);
    OnClick("terms", Utilities::OpenTermOfUse);
    OnClick("privacy", Utilities::OpenPrivacyPolicy);
    OnClick("version", VersionClickTokenCopy);
}

void PopUpSettings::OnFirstShown()
{
    version->SetText("V" + ThePlatform().Machine().Info().appVersion);
    ShowSwitches();
}

void PopUpSettings::ToggleSound()
{
    // Before the change, so it is heard only when switching off.
    SoundController::Play("click");
    // A reference into the player's data, so the flip below changes the stored setting itself.
    bool& isOn = GameData::Instance().isSoundOn;
    isOn = !isOn;
    ShowSwitches();
}

void PopUpSettings::ToggleMusic()
{
    bool& isOn = GameData::Instance().isMusicOn;
    isOn = !isOn;
    // Switching on is answered by the music itself; the click is heard only when switching off.
    if (isOn) {
        MusicBackround::instance->PlayMusic();
    } else {
        SoundController::Play("click");
        MusicBackround::instance->StopMusic();
    }
    ShowSwitches();
}

void PopUpSettings::ToggleVibration()
{
    bool& isOn = GameData::Instance().isVibrationOn;
    isOn = !isOn;
    // The platform keeps a switch of its own, which GameHelper sets from the same flag at start.
    // Without this call a change would take effect only at the next start.
    ThePlatform().Vibration().SetEnabled(isOn);
    ShowSwitches();
}

void PopUpSettings::ShowSwitches() const
{
    const GameData& player = GameData::Instance();
    // Each setting drives two images, the button and its icon, from the same flag.
    soundImage->SetSprite(player.isSoundOn ? onButton : OffButton);
    soundIconImage->SetSprite(player.isSoundOn ? soundOn : soundOff);
    musicImage->SetSprite(player.isMusicOn ? onButton : OffButton);
    musicIconImage->SetSprite(player.isMusicOn ? musicOn : musicOff);
    vibrationImage->SetSprite(player.isVibrationOn ? onButton : OffButton);
    vibrationIconImage->SetSprite(player.isVibrationOn ? vibrationOn : vibrationOff);
}

void PopUpSettings::CountryClick()
{
    // This dialog still counts as open, so the chooser is made hidden. Its OnFirstShown comes
    // after the closing below, when both fields are set.
    auto& chooser = *PopUpManager::Instance->OpenLanguagesPopup()->Get<PopUpLanguages>();
    chooser.isFromSettings = true;
    // Here a tap on the backdrop may close the chooser, since a language is already in use.
    chooser.canClosePopUp = true;
    // Closing comes last: the count goes from 1 to 2 and back to 1. The other way round it would
    // touch 0, and popUpQueueEmpty would fire between the two dialogs.
    ClosePopUp();
}

void PopUpSettings::StatisticClick()
{
    PopUpManager::Instance->OpenStatisticsPopup();
    ClosePopUp();
}

void PopUpSettings::RateUs()
{
    // Zero seconds: opened from here, the rating dialog may be left at once.
    PopUpManager::Instance->OpenRateUs(0);
    ClosePopUp();
}

void PopUpSettings::ResetGameClick()
{
    PopUpManager::Instance->OpenResetGamePopup();
    ClosePopUp();
}

void PopUpSettings::VersionClickTokenCopy()
{
    using FirebaseNotificationController::Connection;
    // A running time request also reads as noInternet and so counts as offline. If only the
    // connectivity probe has answered, that counts as online.
    const bool isOffline = GameHelper::instance->internetState == InternetState::noInternet;
    FirebaseNotificationController::GetTokenAsync(isOffline ? Connection::offline : Connection::online);
}

} // namespace pennaro
