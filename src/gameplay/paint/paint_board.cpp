/*
 * Runs one paint question, from showing the flag to the verdict. Start shows the stored painting
 * and hands an unsolved flag to StartGame, which offers the pots and connects the flag's signals.
 * From then on the flag reports back through those signals, and its two verdicts each start a
 * task. paintFlagObject is empty before Start, after TearDown and for a question without a
 * template, so Undo and Clear test it.
 */
#include "gameplay/paint/paint_board.h"

#include "data/content_queries.h"
#include "data/game_data.h"
#include "gameplay/paint/colors_bg.h"
#include "gameplay/paint/flag_template.h"
#include "gameplay/question/gameplay.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "services/analytics/events_manager.h"
#include "shell/sound/sound_controller.h"

namespace pennaro {
namespace {

constexpr float kBeforeMark = 0.5f;
constexpr float kMarkStays = 1.5f;
constexpr float kFingerScale = 0.8f;
constexpr Vec2 kFingerBelowTip{0, -200 * kFingerScale};

} // namespace

void PaintBoard::Start(QuestionRef question)
{
    englishAnswer = question->answers.ValueOr("en");
    node.Show();
    Gameplay::Instance->bottomBar->AllowUndo(false);
    Gameplay::Instance->bottomBar->AllowClear(false);
    if (const Handle<Node> flag = ShowPaintedFlag(question, *flagHolder))
        paintFlagObject = flag->Get<PaintFlags>();
    if (paintFlagObject && !question->isDone)
        StartGame();
}

void PaintBoard::StartGame()
{
    colorParent->node.Show();
    const auto pots = colorParent->Offer(paintFlagObject->GetColors());
    // EndTutorial sets this, so once a region has been tapped or hinted, later questions start
    // without the finger.
    if (!GameData::Instance().isPaintTutorial) {
        fingerPaintTutorial = tutorialFingerPrefab.Instantiate(node);
        fingerPaintTutorial->SetScale(kFingerScale);
        PointAt(pots.front()->node, {});
    }

    // The signals are connected before the flag's StartGame, whose last step reports both button
    // states and may give a verdict at once.
    PaintFlags& flag = *paintFlagObject;
    flag.colorPicked.Connect(*this, &PaintBoard::PointAtRegion);
    flag.regionTouched.Connect(*this, &PaintBoard::EndTutorial);
    flag.canStepBackChanged.Connect(*this, [](bool active) { Gameplay::Instance->bottomBar->AllowUndo(active); });
    flag.canRemoveAllChanged.Connect(*this, [](bool active) { Gameplay::Instance->bottomBar->AllowClear(active); });
    flag.paintedWrong.Connect(*this, [this] { StartTask(WaitBeforeAnswerPaint()); });
    flag.paintedRight.Connect(*this, [this] { StartTask(FinishLevelPaint()); });
    flag.StartGame(pots);
}

void PaintBoard::TearDown()
{
    node.Hide();
    colorParent->node.Hide();
    wrongAnswerObject->Hide();
    rightAnswerObject->Hide();
    flagHolder->DestroyChildren();
    paintFlagObject = {};
    if (const Handle<Node> finger = std::exchange(fingerPaintTutorial, {}))
        finger->Destroy();
}

void PaintBoard::Undo()
{
    if (paintFlagObject)
        paintFlagObject->StepBackClick();
}

void PaintBoard::Clear()
{
    if (paintFlagObject)
        paintFlagObject->RemoveAllSelectionClick();
}

/// The finger stays a child of the board, so that it has one size over the small pots and the large flag.
void PaintBoard::PointAt(Node& target, Vec2 tipPosition)
{
    // Puts the node itself on the spot, then shifts it by -200 * 0.8 = -160, so that the fingertip
    // lies there instead.
    fingerPaintTutorial->SetCanvasPosition(target.ToCanvas().Apply(tipPosition));
    fingerPaintTutorial->SetPosition(fingerPaintTutorial->Position() + kFingerBelowTip);
}

void PaintBoard::PointAtRegion(Color color)
{
    if (fingerPaintTutorial)
        PointAt(paintFlagObject->node, paintFlagObject->SpotOf(color));
}

void PaintBoard::EndTutorial()
{
    GameData::Instance().isPaintTutorial = true;
    if (const Handle<Node> finger = std::exchange(fingerPaintTutorial, {}))
        finger->Destroy();
}

// Leaves the flag bare and the screen blocked. After a wrong answer the caller undoes both; after
// a right one the finish takes over.
Task PaintBoard::ShowVerdict(Handle<Node> mark)
{
    Gameplay::Instance->imageBlock->Show();
    co_await Seconds(kBeforeMark);
    paintFlagObject->ShowBare(true);
    mark->Show();
    co_await Seconds(kMarkStays);
    mark->Hide();
}

Task PaintBoard::WaitBeforeAnswerPaint()
{
    Gameplay& screen = *Gameplay::Instance;
    // The heart and the stored paint go before the first wait, so neither loss depends on the
    // player staying for the verdict.
    screen.hearts->LoseHeart(englishAnswer);
    paintFlagObject->WrongAnswerBefore();
    co_await ShowVerdict(wrongAnswerObject);

    paintFlagObject->ShowBare(false);
    screen.imageBlock->Hide();
    ThePlatform().Vibration().Play(HapticPreset::failure);
    SoundController::Play("error");
    screen.hearts->ShowLostHeart();
    paintFlagObject->WrongAnswerAfter();
}

Task PaintBoard::FinishLevelPaint()
{
    // Takes 0.5 + 1.5 = 2 seconds. If the task is cut short here, the complete painting is still
    // stored, and the next StartGame judges it again.
    co_await ShowVerdict(rightAnswerObject);
    EventsManager::LogEventQuestionFinish(Utilities::GetCurrentDataBase()->questionSolved, englishAnswer);
    colorParent->node.Get<FadeInAndOut>()->FadeOut();
    Gameplay::Instance->FinishLevel();
}

} // namespace pennaro
