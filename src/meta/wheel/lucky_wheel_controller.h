#pragma once

#include "engine/markup/instantiate.h"
#include "engine/widgets/button.h"
#include "meta/wheel/lucky_wheel_timer.h"
#include "meta/wheel/piece_object.h"
#include "meta/wheel/stopper.h"
#include "meta/wheel/wheel_turn.h"

namespace pennaro {

/// The wheel's screen: one free spin at a time, or one for a video.
class LuckyWheelController : public Component {
public:
    explicit LuckyWheelController(Binding& binding);

    static inline Handle<LuckyWheelController> instance;

protected:
    void OnFirstShown() override { CreateWheel(); }
    void OnShown() override { UpdateButtonsSpins(); }
    // A turn that is cut short still pays, and does so before the records are saved.
    void OnHidden() override { GiveAwardByAngle(); }
    void OnPause() override { GiveAwardByAngle(); }
    void OnQuit() override { GiveAwardByAngle(); }

private:
    void CreateWheel() const;
    void UpdateButtonsSpins();
    void TurnWheel(Button& button);
    static void GetFreeSpin(Button& button);
    static void OnRewardedAdFromWheel();
    void StartTurn();
    Task TurnRoutine();
    /// Brings the running turn, if there is one, to its final angle and pays the piece under the pointer.
    void GiveAwardByAngle();
    void ClaimReward(std::size_t rewardIndex) const;

    std::vector<Handle<PieceFeatures>> PiecesOfWheel;
    Prefab piecePrefab = Value<Prefab>("piecePrefab");
    Prefab celebrationPrefab = Value<Prefab>("celebrationPrefab");
    Handle<Node> wheelParent = Widget("wheelParent");
    Handle<Animator> lights = Widget<Animator>("lights");
    Handle<Animator> header = Widget<Animator>("header");
    Handle<Node> headerTitle = Widget("header/title");
    Handle<Node> headerReward = Widget("header/reward");
    Handle<Image> rewardImageHeader = Widget<Image>("header/icon");
    Handle<Text> rewardTextHeader = Widget<Text>("header/amount");
    Handle<Button> turnButton = Widget<Button>("turnButton");
    Handle<Node> spinText = Widget("spinText");
    Handle<Node> videoSpin = Widget("videoSpin");
    Handle<Node> spinButton = Widget("spinButton");
    Handle<Node> watchVideoButton = Widget("watchVideoButton");
    Handle<Node> imageBlock = Widget("imageBlock");
    Handle<Node> stars = Widget("standStars");
    Handle<LuckyWheelTimer> countdown = Widget<LuckyWheelTimer>("countdown");
    WheelTurn turn;
    TaskHandle turning;
    bool isStarted = false;
};

} // namespace pennaro
