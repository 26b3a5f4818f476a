/*
 * Fills the question grid of the current level whenever the screen is shown, and opens the
 * question that is tapped. Cells are kept between visits: CreateCells only evens out their number,
 * and LoadCells then gives each the question at its own position. That order matters, as LoadCells
 * expects a cell for every question.
 */
#include "gameplay/levels/celeb_screen.h"

#include "data/content_queries.h"
#include "data/game_data.h"
#include "data/pictures/images_data.h"
#include "engine/widgets/button.h"
#include "gameplay/levels/celeb_cell.h"
#include "gameplay/levels/first_run_finger.h"
#include "gameplay/levels/level_summary.h"
#include "shell/menu/main_menu_controller.h"
#include "shell/sound/sound_controller.h"

#include <utility>

namespace pennaro {
namespace {

constexpr Vec2 kMapCell{333, 333};
constexpr Vec2 kFlagCell{333, 230};
constexpr Vec2 kFingerPlace{9, -200};

} // namespace

void CelebScreen::OnShown()
{
    ImagesData::ClearImagesList();
    const auto index = static_cast<std::size_t>(MainMenuController::instance->currentLevelIndex);
    const LevelRef& level = Utilities::GetCurrentDataBase()->levelProgresses.at(index);
    // The exchange stores the new level and yields the former one, so coming back to the same
    // level keeps the scroll position.
    if (std::exchange(levelProgress, level) != level)
        scrollView->SetOffset(0);

    // The first question's category sets the cell shape for the whole level, so a level must have
    // at least one question.
    gridLayoutGroup->SetCellSize(level->levels.front()->category == CategoryFlags::maps ? kMapCell : kFlagCell);
    ShowLevelTitle(*levelNum, *level);
    ShowLevelProgress(*progressFill, *levelProgressText, SolvedQuestions(*level), *level);
    CreateCells();
    LoadCells();
}

void CelebScreen::OnFirstShown()
{
    // The flag is only read here, so pointing at a cell does not use up the finger on the
    // keyboard.
    if (Utilities::GetCurrentDataBase()->questionSolved == 0 && !GameData::Instance().isFingerTutorial)
        finger = PointFingerAt(content->Child(0), tutorialFingerPrefab, kFingerPlace);
}

/// Leaves exactly one cell for each question.
void CelebScreen::CreateCells()
{
    const int wanted = static_cast<int>(levelProgress->levels.size());
    // Cells go from the end, so those that stay keep the positions that their click handlers
    // captured.
    while (content->ChildCount() > wanted)
        content->Child(content->ChildCount() - 1).Destroy();
    for (int index = content->ChildCount(); index < wanted; ++index) {
        Node& cell = celebCellPrefab.Instantiate(*content);
        cell.SetName("question" + std::to_string(index));
        // Connected once, when the cell is made. The handler holds a position and not a question,
        // so it stays right when the cell is reused for another level.
        cell.Get<Button>()->clicked.Connect(*this, [this, index] { CelebClick(index); });
    }
}

void CelebScreen::LoadCells() const
{
    for (int index = 0; const QuestionRef& question : levelProgress->levels)
        content->Child(index++).Get<CelebCell>()->Load(question);
}

void CelebScreen::CelebClick(int index)
{
    if (finger)
        finger->Destroy();
    ImagesData::ClearImagesList();
    SoundController::Play("click");
    MainMenuController::instance->currentCelebIndex = index;
    MainMenuController::instance->GoToScreen(Screens::gamePlay);
}

} // namespace pennaro
