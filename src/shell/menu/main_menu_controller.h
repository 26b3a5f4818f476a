#pragma once

#include "data/progress.h"
#include "engine/animation/animator.h"
#include "engine/markup/instantiate.h"
#include "engine/scene/component.h"

#include <array>

namespace pennaro {

enum class Screens { levels, celebs, gamePlay, luckyWheel, leaderBoard, championQuiz };

/// The hub of the menu scene: switches its screens, runs the back button and carries what the screens share.
class MainMenuController : public Component {
public:
    explicit MainMenuController(Binding& binding);

    static inline Handle<MainMenuController> instance;
    /// At the end of every start of the menu.
    static inline Signal<> started;

    /// The current screen is hidden at once, and the new one shown at the end of the frame.
    void GoToScreen(Screens screen);
    void BackClick();
    Screens CurrentScreen() const { return currentScreen; }
    bool IsScreenShown(Screens screen) const { return ScreenNode(screen).IsShown(); }

    void OpenStore() const { storeScreen->Show(); }
    void CloseStore() const;
    static void UpdateCoins();
    /// Pays the price and refreshes the counters, or opens the store when the coins do not reach.
    bool SpendCoinsOrOpenStore(int price) const;
    /// Adds the coins and has them fly to the counter, by default from the middle of the screen.
    void GrantCoins(int amount, const Node* from = nullptr) const;
    /// Only the flight, for what has been added already.
    void FlyCoins(int amount, const Node* from = nullptr) const;
    void FlyStar(const Node& from) const;
    static void SoundClick();

    void CheckNextUnlockedLevel();

    int currentLevelIndex = 0;
    int currentCelebIndex = 0;
    /// The first level that is still locked, if any.
    LevelRef nextUnlockedLevel;
    /// The question that the question screen built last.
    QuestionRef currentQuestion;
    bool isNewLevelOpen = false;
    bool canOpenRateUsMenu = true;
    bool canOpenRateUsGamePlay = true;
    bool isOutOfHeartsOpen = false;
    bool isChampionEnter = false;

    /// Its listeners run at the next back tap, and are then removed.
    Signal<> backClickEvent;
    /// The free hints or the coins may have changed behind the question screen's back.
    Signal<> hintsChanged;

    const Handle<Node> topBarBack = Widget("topBar/back");
    const Handle<Node> mainCanvas = Widget("mainCanvas");

protected:
    void OnFirstShown() override;

private:
    Node& ScreenNode(Screens screen) const { return *gameScreens.at(static_cast<std::size_t>(screen)); }
    void ShowScreen(Screens screen);
    void LeaveChampionQuestion();
    void BackKey() const;
    static void DefenceFromUnopendLevels();

    std::array<Handle<Node>, 6> gameScreens{Widget("screens/levels"),      Widget("screens/celebs"),
                                            Widget("screens/gamePlay"),    Widget("screens/luckyWheel"),
                                            Widget("screens/leaderBoard"), Widget("screens/championQuiz")};
    Handle<Node> topBarSettings = Widget("topBar/settingsButton");
    Handle<Node> storeScreen = Widget("storeScreen");
    Handle<Animator> fadeScreenAnimator = Widget<Animator>("screens");
    Handle<Node> fadeBlocker = Widget("fadeBlocker");
    Prefab coinAnimPrefab = Value<Prefab>("coinAnimPrefab");
    Prefab starAnimPrefab = Value<Prefab>("starAnimPrefab");
    Handle<Node> coinAnimTarget = Widget("topBar/coins/icon");
    Handle<Node> starAnimTarget = Widget("topBar/stars/icon");

    Screens currentScreen = Screens::levels;
    Screens lastScreen = Screens::levels;
    TaskHandle screenSwitch;
};

} // namespace pennaro
