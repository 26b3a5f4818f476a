#pragma once

#include "engine/scene/component.h"

namespace pennaro {

/// The home screen around the level list. It opens the dialogs that became due while the player was elsewhere.
class LevelsScreen : public Component {
public:
    explicit LevelsScreen(Binding& binding);

    static inline Handle<LevelsScreen> Instance;

protected:
    void OnShown() override;
    void OnFirstShown() override;

private:
    static void LuckyWheelClick();
    static void LeaderBoardClick();

    static void OpenDueDialogs();
    static void CheckIfNeedsToOpenNotificationPopUp();
    static void OpenLevelCompletedPopUp();
    static void CheckIfNeedsToOpenDailyRewardPopUp();

    Handle<Node> championMenu = Widget("championMenu");
    Handle<Node> leaderBoardMenu = Widget("leaderBoardMenu");
    bool isScreenLoaded = false;
};

} // namespace pennaro
