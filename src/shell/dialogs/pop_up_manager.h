#pragma once

#include "data/progress.h"
#include "engine/markup/instantiate.h"
#include "engine/scene/component.h"

#include <deque>

namespace pennaro {

/// One row of a manager's registry, written as its child.
class PopupInfo : public Component {
public:
    using Component::Component;

    const std::string popupId = Value<std::string>("popupId");
    const Prefab popup = Value<Prefab>("popup");
};

/// Marks the node under which dialogs are made, and has it span the safe area.
class PopUpParent : public Component {
public:
    explicit PopUpParent(Binding& binding) : Component(binding) { SetParentPopUp(); }

    void SetParentPopUp() const { node.Stretch(); }
};

/// Shows the scene's dialogs one at a time. One that is asked for meanwhile is made at once and waits hidden.
class PopUpManager : public Component {
public:
    explicit PopUpManager(Binding& binding);

    static inline Handle<PopUpManager> Instance;

    /// The new dialog, or null for an id that is not registered.
    Node* Show(std::string_view id);
    template <class Dialog>
    Dialog* Show(std::string_view id)
    {
        Node* dialog = Show(id);
        return dialog ? dialog->Get<Dialog>() : nullptr;
    }
    /// For PopUp::ClosePopUp alone.
    void PopUpClose();
    /// The one that shows and those that wait.
    int OpenCount() const { return openPopUpsCounter; }

    Node* OpenLanguagesPopup() { return Show("languages"); }
    void OpenChangeLanguagePopUp() { Show("change_language"); }
    void OpenNoInternetPopUp(Action action = {});
    void OpenSettingsPopup() { Show("settings"); }
    void OpenResetGamePopup() { Show("reset_game"); }
    void OpenStatisticsPopup() { Show("statistics"); }
    void OpenWriteToUsPopUp() { Show("write_to_us_popup"); }
    void OpenNewLevelOpen() { Show("new_level_open"); }
    void OpenOutOfHearts() { Show("out_of_hearts"); }
    void OpenWatchVideo() { Show("watch_video"); }
    void OpenRateUs(float secToExitApear);
    void OpenNoAds() { Show("no_ads"); }
    void OpenQuitChampionPopUp() { Show("quit_champion"); }
    Node* OpenUserNamePopUp() { return Show("user_name"); }
    void OpenDailyRewardPopUp() { Show("daily_reward"); }
    void OpenLevelCompleted() { Show("level_completed"); }
    void OpenNotificationPopUp() { Show("notifications"); }
    /// Defined beside that dialog.
    void OpenLevelUnlocked(LevelRef levelProgress);

    Signal<> popUpQueueEmpty;
    /// Hands a new rating dialog the seconds after which it may be left.
    static inline Signal<Node&, float> rateUsOpened;

private:
    const Prefab* GetPopupById(std::string_view id) const;

    std::vector<Handle<PopupInfo>> popupInfos;
    Handle<PopUpParent> popUpParent = Widget<PopUpParent>("popUpParent");
    int openPopUpsCounter = 0;
    std::deque<Handle<Node>> waitingPopUps;
};

} // namespace pennaro
