/*
 * Lets the player type or generate a name, and stores it only once UserNameRules accepts it. Typed
 * text is filtered at each change and put in upper case when the input loses focus. A refused name
 * leaves the pop-up open with its error look, and an accepted one restarts the leaderboard screen.
 */
#include "meta/leaderboard/pop_up_user_name.h"

#include "data/game_data.h"
#include "data/user_names_data.h"
#include "meta/leaderboard/leader_board_screen.h"
#include "meta/leaderboard/user_name_rules.h"
#include "services/analytics/event_names.h"
#include "services/analytics/events_manager.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {

PopUpUserName::PopUpUserName(Binding& binding) : PopUp(binding)
{
    OnClick("random", &PopUpUserName::GenerateRandomName);
    OnClick("ok", &PopUpUserName::OKButton);
}

void PopUpUserName::OnFirstShown()
{
    if (const std::string& name = GameData::Instance().userName; name != UserNameRules::kUnnamed)
        userNameText->SetText(name);
    // Read only at the first showing, so whoever opens the pop-up must set the flag before that.
    if (isFirstEnterLeaderboard)
        exitButton->clicked.Connect(*MainMenuController::instance, &MainMenuController::BackClick);

    userNameText->Focus();
    // Connected after the stored name is filled in, so that OnValueChange does not handle that
    // text.
    userNameText->changed.Connect(*this, &PopUpUserName::OnValueChange);
    userNameText->deselected.Connect(*this, &PopUpUserName::OnDeselect);
}

void PopUpUserName::OnValueChange(const std::string& text)
{
    placeHolderBG->Hide();
    userNameText->SetText(UserNameRules::Filtered(text));
}

void PopUpUserName::OnDeselect(const std::string& text)
{
    userNameText->SetText(UserNameRules::InUpperCase(text));
}

void PopUpUserName::GenerateRandomName()
{
    SoundController::Play("click");
    UserNamesData::GenerateRandomNamePopUp(*userNameText);
}

void PopUpUserName::OKButton()
{
    if (!UserNameRules::IsAcceptable(userNameText->Content()))
        return Refuse();

    // Name and flag must both be stored before the screen is shown again: its OnShown tests the
    // flag, and its pinned row takes the name from GameData.
    GameData& player = GameData::Instance();
    player.userName = userNameText->Content();
    // The exchange yields the old value, so the event is logged at the first entry and not at
    // later renames.
    if (!std::exchange(player.isEnterLeaderBoard, true))
        EventsManager::LogEventWithLanguageParameter(EventsManager::EventLeaderBoardOpen);

    // A new showing posts the scores under the new name.
    LeaderBoardScreen::Instance->node.Hide();
    LeaderBoardScreen::Instance->node.Show();
    ClosePopUp();
}

void PopUpUserName::Refuse() const
{
    placeHolderBG->Show();
    field->SetTrigger("shake");
    SoundController::Play("error");
}

} // namespace pennaro
