#pragma once

#include "data/progress.h"
#include "engine/scene/component.h"

namespace pennaro {

class HeartsWidget;
class OutOfLivesTutorial;

/// The hearts of the question on screen: their display, and every way to lose or win one there.
class QuestionHearts : public Component {
public:
    explicit QuestionHearts(Binding& binding);

    /// `run` holds the questions of the champions run that this one belongs to; it is null for a level's question.
    void Start(QuestionRef question, LevelRef run);
    /// For a question that is solved already, and for one that has just been.
    void HideWidget() const;
    void FadeOutWidget() const;

    /// Refreshes the display, and starts the countdown when there is something to wait for.
    void SetLifeUIVIP();
    void UpdateChampionHearts() const;
    /// The guard of every move. Without a heart it offers more, and the caller drops the move.
    bool EnoughLife() const;
    void DisableOutOfLifes() const;

    /// Books a wrong try at once, so that leaving cannot undo it.
    void LoseHeart(std::string_view answer);
    /// Lets the player see the loss, when the wrong answer has played out.
    void ShowLostHeart();

    void Refill();
    void GainHeart();
    std::int64_t SecondsToNextHeart() const;

protected:
    void OnHidden() override;
    void OnPause() override;
    void OnResume() override;

private:
    void Refresh();
    void AwaitNextHeart();
    void ChangeHearts(int change) const;

    Handle<HeartsWidget> upright;
    Handle<HeartsWidget> paintWidget;
    Handle<OutOfLivesTutorial> outOfLifesObject;
    Handle<HeartsWidget> widget = upright;

    /// The last question stays, so that its hearts come back while the screen is hidden.
    QuestionRef questionProgress;
    LevelRef championRun;
    bool activeLifeTimer = false;
    /// The hearts have run out once in this showing.
    bool isFailLevel = false;
    bool isHeartHeldBack = false;
};

} // namespace pennaro
