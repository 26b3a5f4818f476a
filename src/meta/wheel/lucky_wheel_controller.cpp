/*
 * Runs the wheel from tap to payout. A tap either asks for a video, which grants a spin without
 * starting it, or spends the waiting spin and starts a turn whose result is drawn beforehand. The
 * animation only plays that result out, so a turn can be ended early at any point and still pay
 * the same piece. isStarted marks a turn that has not been paid yet.
 */
#include "meta/wheel/lucky_wheel_controller.h"

#include "data/content_queries.h"
#include "data/deferred.h"
#include "data/game_data.h"
#include "data/hearts.h"
#include "data/wallet.h"
#include "engine/markup/element.h"
#include "meta/wheel/free_spin.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/events_manager.h"
#include "services/notifications/notification_controller.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

constexpr float kDegreesPerPiece = 360.0f / kWheelPieces;

void FillEveryHeart()
{
    FillAllHearts(*Utilities::GetCurrentDataBase());
    NotificationController::DeleteAllHeartsNotifications();
}

} // namespace

LuckyWheelController::LuckyWheelController(Binding& binding) : Component(binding)
{
    instance = this;
    // The order of the children matters: a piece's index here is also its index in sectorsAngles
    // and the turn's rewardIndex.
    for (const Node* child : node.Children())
        if (auto* piece = child->Get<PieceFeatures>())
            PiecesOfWheel.emplace_back(piece);
    if (PiecesOfWheel.size() != kWheelPieces)
        binding.element.Fail("needs eight pieces");

    // Each button passes itself, so that GetFreeSpin can disable the one that was tapped.
    for (const char* name : {"turnButton", "spinButton", "watchVideoButton"})
        OnClick(name, [this, button = Widget<Button>(name)] { TurnWheel(*button); });
    countdown->getSpin.Connect(*this, &LuckyWheelController::UpdateButtonsSpins);
    Widget<FortuneWheel::Stopper>("stopper")->pieceArrived.Connect(*this, [this](const PieceObject& piece) {
        piece.Features().ShowReward(*rewardImageHeader, *rewardTextHeader);
    });
}

void LuckyWheelController::CreateWheel() const
{
    for (std::size_t index = 0; index < kWheelPieces; ++index) {
        Node& piece = piecePrefab.Instantiate(*wheelParent);
        piece.SetName("Piece " + std::to_string(index + 1));
        // Piece 2 sits at 90 degrees and its entry in sectorsAngles is -180, together -90. The
        // other pieces add up to the same direction, so changing the layout here means changing
        // that table too.
        piece.SetRotation(kDegreesPerPiece * static_cast<float>(index));
        piece.Get<PieceObject>()->SetValues(*PiecesOfWheel[index]);
    }
}

void LuckyWheelController::UpdateButtonsSpins()
{
    const bool isFree = GameData::Instance().isSpinAvailable;
    spinText->SetActive(isFree || isStarted);
    videoSpin->SetActive(!isFree && !isStarted);
    spinButton->SetActive(isFree && !isStarted);
    watchVideoButton->SetActive(!isFree && !isStarted);
    stars->SetActive(isFree);
    countdown->node.SetActive(!isFree);
    turnButton->SetInteractable(!isStarted);
    imageBlock->SetActive(isStarted);
}

void LuckyWheelController::TurnWheel(Button& button)
{
    // Without a waiting spin the tap leads to a video, whatever the internet state. With one but
    // no internet, the spin is kept.
    if (!GameData::Instance().isSpinAvailable) {
        GetFreeSpin(button);
    } else if (GameHelper::instance->internetState == InternetState::noInternet) {
        PopUpManager::Instance->OpenNoInternetPopUp([] { GameHelper::instance->GetInternetTime(); });
    } else {
        // Take clears isSpinAvailable, which StartTurn reads when it refreshes the buttons, so it
        // must run first.
        FreeSpin::Take();
        StartTurn();
    }
}

void LuckyWheelController::GetFreeSpin(Button& button)
{
    AdsManager::ShowRewardedAd(OnRewardedAdFromWheel);
    Utilities::DisableButtonAfterClick(button);
}

void LuckyWheelController::OnRewardedAdFromWheel()
{
    EventsManager::LogEventRewardedFinish("wheel");
    // The spin is recorded even if the wheel's screen is gone by now; only the refresh needs the
    // instance.
    GameData::Instance().isSpinAvailable = true;
    if (instance)
        instance->UpdateButtonsSpins();
}

void LuckyWheelController::StartTurn()
{
    isStarted = true;
    // Starting from the last resting angle keeps the wheel from jumping.
    turn = WheelTurn::Draw(turn.RestingAngle());
    UpdateButtonsSpins();
    headerTitle->Hide();
    headerReward->Show();
    lights->SetTrigger("chase");
    turning = StartTask(TurnRoutine());
}

Task LuckyWheelController::TurnRoutine()
{
    for (float elapsed = 0; elapsed <= maxLerpRotationTime; elapsed += kFixedStep) {
        wheelParent->SetRotation(turn.AngleAt(elapsed));
        co_await FixedStep();
    }
    GiveAwardByAngle();
    lights->SetTrigger("win");
    header->SetTrigger("win");
    celebrationPrefab.Instantiate(node).SetCanvasPosition(header->node.CanvasPosition());
}

void LuckyWheelController::GiveAwardByAngle()
{
    // The end of the routine and the hide, pause and quit handlers all come here. Clearing the
    // flag as it is read lets only the first of them pay.
    if (!std::exchange(isStarted, false))
        return;
    // An interrupted routine must not go on rotating a wheel that has been paid out.
    turning.Stop();
    lights->SetTrigger("rest");
    wheelParent->SetRotation(turn.RestingAngle());
    ClaimReward(turn.rewardIndex);
    UpdateButtonsSpins();
}

void LuckyWheelController::ClaimReward(std::size_t rewardIndex) const
{
    const PieceFeatures& piece = *PiecesOfWheel[rewardIndex];
    const bool isCoins = piece.rewardCategory == RewardEnum::Coins;
    // The reward is credited before the menu is checked, so a closing menu skips the sound and
    // FlyCoins but not the payment.
    if (isCoins)
        AddCoins(piece.originalReward);
    else
        FillEveryHeart();

    // The whole menu may be what is going away.
    if (!MainMenuController::instance || !MainMenuController::instance->IsShown())
        return;
    SoundController::Play("reward");
    if (isCoins)
        MainMenuController::instance->FlyCoins(piece.originalReward);
}

} // namespace pennaro
