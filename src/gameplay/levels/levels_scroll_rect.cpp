/*
 * Feeds the recycling list with levels and handles what surrounds it: taps, the rating strip and
 * the first-run finger. The first showing copies the levels and starts the list; later ones only
 * reload the rows that exist. The list calls back through GetItemCount, SetCell and
 * IsCellComplete, and a tapped row comes back through LevelClick. The finger tutorial borrows the
 * first row from the list, and the next LevelClick returns it.
 */
#include "gameplay/levels/levels_scroll_rect.h"

#include "data/content_queries.h"
#include "data/deferred.h"
#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "data/pictures/images_data.h"
#include "engine/animation/tween.h"
#include "gameplay/levels/first_run_finger.h"
#include "gameplay/levels/level_cell.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

#include <algorithm>

namespace pennaro {
namespace {

constexpr float kRoomBelowLastRow = 30;
constexpr Vec2 kFingerPlace{168, -350};

// The rating strip shrinks once the list has been scrolled this far.
constexpr float kStripShrinksAt = 80;
constexpr float kSmallStripScale = 0.7f;
constexpr float kStripShrinkTime = 0.5f;
constexpr float kStripGrowTime = 0.3f;

constexpr int kRowsAboveTarget = 2;
constexpr int kRowsInView = 5;

// All four conditions must hold. With ratingDialogQuestions at 10, for example, a player with 9
// solved questions gets no strip.
bool IsRatingStripDue()
{
    const GameData& player = GameData::Instance();
    return player.isFinishTutorial && !player.isRateUs && MainMenuController::instance->canOpenRateUsMenu &&
           Utilities::GetCurrentDataBase()->questionSolved >= FireStoreData::Instance().ratingDialogQuestions;
}

} // namespace

LevelsScrollRect::LevelsScrollRect(Binding& binding) : Component(binding)
{
    Instance = this;
    _recyclableScrollRect->scrolled.Connect(*this, &LevelsScrollRect::ScrollRectRateUs);
}

void LevelsScrollRect::OnShown()
{
    // The exchange marks the list as started and tells whether it already was, so InitList runs on
    // the first showing alone.
    if (std::exchange(isScrollInit, true))
        RefreshList();
    else
        InitList();
    PlaceRatingStrip();
}

void LevelsScrollRect::InitList()
{
    // GetItemCount answers from this copy and is 0 until it is made, so it has to come before
    // Initialize.
    _contactList = Utilities::GetCurrentDataBase()->levelProgresses;
    SetPaddingBottom();
    _recyclableScrollRect->Initialize(*this);
}

void LevelsScrollRect::RefreshList() const
{
    // The order matters: the rows ask for their pictures again after the list is cleared and
    // before the task that deletes sprites starts.
    ImagesData::ClearImagesList();
    ReloadLevels();
    MainMenuController::instance->StartTask(ImagesData::DeleteSprites());
}

void LevelsScrollRect::SetPaddingBottom() const
{
    _recyclableScrollRect->SetBottomPadding(kRoomBelowLastRow);
}

void LevelsScrollRect::SetCell(Node& cell, int index)
{
    // The first cell to be filled starts the tutorial check, and the shared flag stops later ones.
    // The check waits a frame because it takes a row out of the list, which is still being filled
    // here.
    if (!std::exchange(GameHelper::instance->isFingerTutorial, true))
        StartTask(Utilities::WaitFrameFunction([this] { FingerTutorial(); }));
    cell.SetName("level" + std::to_string(index));
    // An index outside the copied levels throws, a negative one included, since the cast makes it
    // huge.
    cell.Get<LevelCell>()->ConfigureCell(_contactList.at(static_cast<std::size_t>(index)));
}

bool LevelsScrollRect::IsCellComplete(const Node& cell)
{
    return cell.Get<LevelCell>()->IsComplete();
}

void LevelsScrollRect::ReloadLevels() const
{
    // Covers the rows that exist now. Levels out of view have none and are drawn from their
    // current state when SetCell next gives them one.
    for (const Node* row : _recyclableScrollRect->Cells())
        row->Get<LevelCell>()->LoadCell();
}

void LevelsScrollRect::LevelClick(const LevelRef& level)
{
    SoundController::Play("click");
    if (level->levelState == LevelState::locked) {
        PopUpManager::Instance->OpenLevelUnlocked(level);
    } else {
        const auto& levels = Utilities::GetCurrentDataBase()->levelProgresses;
        MainMenuController& menu = *MainMenuController::instance;
        // The index is a position in the database's list, so the level must come from there: for a
        // stranger, find would yield the list's size.
        menu.currentLevelIndex = static_cast<int>(std::ranges::find(levels, level) - levels.begin());
        menu.GoToScreen(Screens::celebs);
    }
    // Runs for locked and open levels alike, and does nothing unless the finger is out.
    FingerTutorialBack();
}

Task LevelsScrollRect::ScrollToLevel(int index)
{
    RecyclingList& list = *_recyclableScrollRect;
    list.Initialize(*this);
    // With 20 levels, index 7 scrolls 5 rows and becomes the third in view. Index 19 stops at 15
    // rows, where the last five fill the view. Index 2 gives 0 and needs no glide. An empty list
    // gives -5 or less, so the division by the count below is not reached.
    const int rows = std::min(index - kRowsAboveTarget, GetItemCount() - kRowsInView);
    if (rows <= 0)
        co_return;

    const float distance = list.RowHeight() * static_cast<float>(rows);
    // Takes one to three seconds, longer for later levels: index 5 of 20 gives 0.25 * 2 + 1 = 1.5.
    const float seconds = std::min(static_cast<float>(index) / static_cast<float>(GetItemCount()), 1.0f) * 2 + 1;
    const TweenStep glide = [&list, distance](float progress) { list.SetOffset(distance * progress); };
    // Comes after the early return, which would otherwise leave the block up and the list deaf to
    // taps.
    imageBlock->Show();
    co_await Tween(seconds, Easing::smoothstep, glide);
    imageBlock->Hide();
}

void LevelsScrollRect::SetTopSpace(float y) const
{
    Margins offsets = _recyclableScrollRect->node.Offsets();
    // The edge's y and the top margin have opposite signs: a y of -120 becomes a margin of 120.
    // The other three margins are kept.
    offsets.top = -y;
    _recyclableScrollRect->node.SetOffsets(offsets);
}

void LevelsScrollRect::PlaceRatingStrip()
{
    const bool isDue = IsRatingStripDue();
    rateUsMenu->SetActive(isDue);
    // Leaving the screen may have cut a change of size short.
    rateUsMenu->SetScale(isRegularScale ? 1 : kSmallStripScale);
    SetTopSpace(isDue ? paddingTopSpace : regularTopSpace);
}

void LevelsScrollRect::ScrollRectRateUs()
{
    const bool isNearTop = _recyclableScrollRect->Offset() <= kStripShrinksAt;
    // Scrolling calls this again and again, but a scaling starts only when the threshold is
    // crossed. Going from 70 to 90 flips the flag and shrinks the strip; going on to 120 changes
    // nothing. With the strip hidden, the flag is left as it is.
    if (!rateUsMenu->IsShown() || std::exchange(isRegularScale, isNearTop) == isNearTop)
        return;
    // A shrink may still be running when the player scrolls back, and two tasks would then both
    // set the scale.
    stripScaling.Stop();
    stripScaling = StartTask(isNearTop ? ScaleTo(rateUsMenu, 1, kStripGrowTime)
                                       : ScaleTo(rateUsMenu, kSmallStripScale, kStripShrinkTime));
}

void LevelsScrollRect::FingerTutorial()
{
    if (isTutorialActive || GameData::Instance().isFinishTutorial ||
        Utilities::GetCurrentDataBase()->questionSolved != 0)
        return;
    isTutorialActive = true;
    tutorialFingerParent->Show();
    // Needs at least one row. Moving it under the other parent takes it out of the list's content
    // until FingerTutorialBack.
    Node& row = *_recyclableScrollRect->Cells().front();
    row.SetParentInPlace(*tutorialFingerParent);
    PointFingerAt(row, tutorialFingerPrefab, kFingerPlace);
    GameHelper::instance->bannerBGDark->Show();
}

void LevelsScrollRect::FingerTutorialBack()
{
    if (!std::exchange(isTutorialActive, false))
        return;
    Node& row = tutorialFingerParent->Child(0);
    // The finger was added last, so it is taken to be the row's last child. Nothing else may be
    // appended to the row while the finger is out.
    row.Child(row.ChildCount() - 1).Destroy();
    row.SetParentInPlace(_recyclableScrollRect->Content());
    // The row left as the first one, and attaching it again does not by itself put it back there.
    row.SetSiblingIndex(0);
    tutorialFingerParent->Hide();
    GameHelper::instance->bannerBGDark->Hide();
}

} // namespace pennaro
