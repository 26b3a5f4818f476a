/*
 * Fills one row of the level list from a level and passes its taps on to the list. ConfigureCell
 * stores the level and LoadCell draws it, so LoadCell can also run alone to redraw a row whose
 * level has changed. LoadCell sets what the states have in common, then leaves the rest to the
 * method for the level's state.
 */
#include "gameplay/levels/level_cell.h"

#include "gameplay/levels/level_summary.h"
#include "gameplay/levels/levels_scroll_rect.h"
#include "localisation/languagecontroller.h"

namespace pennaro {
namespace {

// The star steps aside for a third digit.
constexpr float kStarBesideTwoDigits = -110.7f;
constexpr float kStarBesideThreeDigits = -118;

} // namespace

LevelCell::LevelCell(Binding& binding) : Component(binding)
{
    // The level is read at the tap and not when the handler is set, so a recycled row sends the
    // one that it shows now.
    OnClick("", [this] { LevelsScrollRect::Instance->LevelClick(levelProgress); });
}

void LevelCell::ConfigureCell(LevelRef level)
{
    levelProgress = std::move(level);
    LoadCell();
}

void LevelCell::LoadCell()
{
    const LevelState state = levelProgress->levelState;
    // The first question's picture stands for the whole level, so a level needs at least one
    // question.
    picture->Load(levelProgress->levels.front());
    ShowLevelTitle(*levelText, *levelProgress);
    vipMark->SetActive(levelProgress->isVip);
    lockObject->SetActive(state == LevelState::locked);
    progressionObject->SetActive(state != LevelState::locked);
    if (state == LevelState::locked)
        ShowLocked();
    else if (state == LevelState::done)
        ShowDone();
    else
        ShowInProgress();
}

void LevelCell::ShowLocked() const
{
    bgImage->SetSprite(bgLock);
    starAmount->SetText(std::to_string(levelProgress->starAmount));
    // 99 stars leave the star at -110.7, and 100 move it to -118.
    starTransform->SetX(levelProgress->starAmount < 100 ? kStarBesideTwoDigits : kStarBesideThreeDigits);
    coinsAmount->SetText(std::to_string(levelProgress->coinAmount));
}

void LevelCell::ShowInProgress() const
{
    bgImage->SetSprite(bgOpen);
    disc->SetSprite(progressDisc);
    icon->SetSprite(progressIcon);
    ShowLevelProgress(*progressFill, *progressionText, levelProgress->doneCount, *levelProgress);
}

void LevelCell::ShowDone() const
{
    bgImage->SetSprite(bgDone);
    disc->SetSprite(doneDisc);
    icon->SetSprite(doneIcon);
    progressFill->SetShare(1);
    Languagecontroller::Localize(*progressionText, Languagecontroller::level_progress_done);
}

} // namespace pennaro
