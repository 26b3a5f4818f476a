/*
 * Owns the link between the question on screen, its gauge with the life timer, and the champions
 * run that shares its hearts. Start binds these together; from then on the timer's heartsChanged
 * leads back into Refresh, which redraws and shares. A wrong answer takes two calls: LoseHeart
 * books the loss at once, and ShowLostHeart later redraws, sets the next target if none is set and
 * updates the notification.
 */
#include "gameplay/hearts/question_hearts.h"

#include "data/device_clock.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/hearts.h"
#include "gameplay/hearts/hearts_widget.h"
#include "gameplay/hearts/out_of_lives_tutorial.h"
#include "services/analytics/events_manager.h"
#include "services/notifications/notification_controller.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/widgets/fade_in_and_out.h"

namespace pennaro {
namespace {

// The setting is used as seconds, whatever its name suggests: it is added to Unix times without
// conversion.
std::int64_t RefillPeriod()
{
    return FireStoreData::Instance().minToHeartsRefill;
}

// Takes a full period for each missing heart, so two missing hearts give now plus two periods.
DateTime WhenAllAreBack(const QuestionProgress& question)
{
    return Utilities::GetDateTimeNow().Plus(RefillPeriod() * (GameConsts::LIFE_NUM_VIP - question.lifeNum));
}

} // namespace

QuestionHearts::QuestionHearts(Binding& binding)
    : Component(binding), upright(Widget<HeartsWidget>("uprightHearts")),
      paintWidget(Widget<HeartsWidget>("paintHearts")), outOfLifesObject(Widget<OutOfLivesTutorial>("outOfLives"))
{
    // Both gauges are connected because either may be chosen later. The one not in use has no
    // question, so its timer returns early.
    for (const Handle<HeartsWidget>& each : {upright, paintWidget})
        each->lifeTimer->heartsChanged.Connect(*this, &QuestionHearts::Refresh);
}

void QuestionHearts::Start(QuestionRef question, LevelRef run)
{
    questionProgress = std::move(question);
    championRun = std::move(run);
    activeLifeTimer = isFailLevel = isHeartHeldBack = false;
    // A save may hold any number.
    SetHearts(*questionProgress, questionProgress->lifeNum);

    // The old gauge is hidden and its timer unbound before the choice changes; otherwise it would
    // go on serving a question it no longer shows. This also works when the same gauge is chosen
    // again.
    HideWidget();
    widget->lifeTimer->questionProgress = nullptr;
    widget = questionProgress->category == CategoryFlags::paint ? paintWidget : upright;
    widget->lifeTimer->questionProgress = questionProgress;
    widget->node.Get<FadeInAndOut>()->ShowAtOnce();
    Refresh();
    // Set here as well because Refresh leaves the flag alone when hearts are full or when it sets
    // a new target.
    activeLifeTimer = true;
}

void QuestionHearts::OnHidden()
{
    // The life timer stops counting when hidden, so the next Refresh must be free to start it
    // again.
    activeLifeTimer = false;
    DisableOutOfLifes();
}

void QuestionHearts::HideWidget() const
{
    widget->node.Hide();
}

void QuestionHearts::FadeOutWidget() const
{
    widget->node.Get<FadeInAndOut>()->FadeOut();
}

void QuestionHearts::Refresh()
{
    SetLifeUIVIP();
    UpdateChampionHearts();
}

void QuestionHearts::SetLifeUIVIP()
{
    widget->ShowCount(questionProgress->lifeNum);
    if (HasFullHearts(*questionProgress))
        return;
    // Hearts are missing but no target exists yet, as after the first loss from a full count. With
    // a target, the countdown is started only once, since the timer's own signal leads back here.
    if (!AwaitsHeart(*questionProgress))
        AwaitNextHeart();
    else if (!std::exchange(activeLifeTimer, true))
        widget->lifeTimer->StartLifeTimer();

    // The zero test comes first, so the tutorial is marked as seen only when the hearts have
    // really run out.
    if (questionProgress->lifeNum == 0 && !std::exchange(GameData::Instance().isLifeTutorial, true))
        outOfLifesObject->Open(widget->node);
}

void QuestionHearts::AwaitNextHeart()
{
    const GameHelper& helper = *GameHelper::instance;
    // The device target is always written, the internet one only while that time is known. The
    // life timer later picks the pair it can trust to match.
    questionProgress->timeNextLifeLocal = Utilities::GetDateTimeNow().unixSeconds + RefillPeriod();
    if (helper.internetState == InternetState::yesApi)
        questionProgress->timeNextLifeURL = helper.InternetNow() + RefillPeriod();
    widget->lifeTimer->StartLifeTimer();
}

void QuestionHearts::UpdateChampionHearts() const
{
    if (championRun)
        ShareHearts(*questionProgress, *championRun);
}

bool QuestionHearts::EnoughLife() const
{
    if (questionProgress->lifeNum != 0)
        return true;
    // The exchange lets only the first refused move open the dialog; further ones find the flag
    // raised until it closes.
    if (!std::exchange(MainMenuController::instance->isOutOfHeartsOpen, true))
        PopUpManager::Instance->OpenOutOfHearts();
    return false;
}

void QuestionHearts::DisableOutOfLifes() const
{
    outOfLifesObject->DisableOutOfLifes();
}

void QuestionHearts::LoseHeart(std::string_view answer)
{
    ++GameData::Instance().totalFails;
    ChangeHearts(-1);
    // Logged once for each Start, even if the player regains hearts and runs out again.
    if (questionProgress->lifeNum == 0 && !std::exchange(isFailLevel, true))
        EventsManager::LogEventFailedIn5Tries(answer);
}

void QuestionHearts::ShowLostHeart()
{
    Refresh();
    const QuestionProgress& question = *questionProgress;
    NotificationController::UpdateHeartNotification(question.id, question.topicId, WhenAllAreBack(question));
}

void QuestionHearts::Refill()
{
    FillHearts(*questionProgress);
    Refresh();
    NotificationController::RemoveFromHeartNotification(questionProgress->id, questionProgress->topicId);
}

void QuestionHearts::GainHeart()
{
    ChangeHearts(+1);
    Refresh();
    const QuestionProgress& question = *questionProgress;
    NotificationController::DecreaseFromHeartNotification(question.id, question.topicId, WhenAllAreBack(question));
}

std::int64_t QuestionHearts::SecondsToNextHeart() const
{
    return widget->lifeTimer->GetTime();
}

/// Ending the game from the background would be a free way out of a run's question, so the save that follows is a
/// heart short until the player returns.
void QuestionHearts::OnPause()
{
    // With 3 hearts the question is stored with 2 until the return. With none left nothing is held
    // back, so nothing is given back either.
    isHeartHeldBack = championRun && questionProgress->lifeNum > 0;
    if (isHeartHeldBack)
        ChangeHearts(-1);
}

void QuestionHearts::OnResume()
{
    // Clearing the flag here keeps a second resume from adding another heart.
    if (std::exchange(isHeartHeldBack, false))
        ChangeHearts(+1);
}

// Changes the progress and the run but draws nothing, which lets LoseHeart stay invisible until
// ShowLostHeart.
void QuestionHearts::ChangeHearts(int change) const
{
    SetHearts(*questionProgress, questionProgress->lifeNum + change);
    UpdateChampionHearts();
}

} // namespace pennaro
