/*
 * Feeds one leaderboard to a recycling list and keeps a copy of the player's row pinned while the
 * real one is further down. InitData loads the data while the cells are hidden, ShowCells reveals
 * them a frame later, and a frame after that the pinned row appears and OnScroll settles whether
 * it stays. From then on each scroll event decides again. HideCells undoes all this and should
 * come before the next InitData.
 */
#include "meta/leaderboard/leader_board_scroll.h"

#include "data/deferred.h"
#include "engine/scene/node.h"

namespace pennaro {
namespace {

constexpr Vec2 kJumpAbovePinnedRow{0, 288};
constexpr Vec2 kJumpInTheCorner{0, 64};

// A jump lands just short of the end and is thrown against it.
constexpr float kNearlyTop = 0.9999999f;
constexpr float kNearlyBottom = 0.00000001f;
constexpr float kJumpSpeed = 110000;

} // namespace

LeaderBoardScroll::LeaderBoardScroll(Binding& binding) : Component(binding)
{
    _recyclableScrollRect->scrolled.Connect(*this, &LeaderBoardScroll::OnScroll);
    _recyclableScrollRect->dragBegan.Connect(*this, &LeaderBoardScroll::OnBeingDrag);
    _recyclableScrollRect->dragEnded.Connect(*this, &LeaderBoardScroll::OnEndDrag);
    topScroll->clicked.Connect(*this, &LeaderBoardScroll::Top);
    bottomScroll->clicked.Connect(*this, &LeaderBoardScroll::Bottom);
}

void LeaderBoardScroll::OnFirstShown()
{
    _recyclableScrollRect->Initialize(*this);
    topScroll->Vanish();
    bottomScroll->Vanish();
    userPrefabBg->Hide();
}

void LeaderBoardScroll::InitData(const LeaderBoardObject& list)
{
    _contactList = list.LeaderBoard;
    userPlace = list.userPlace;
    userIndex = list.userIndex;

    // The last row must be able to rise above the pinned one. Help rows see to that where the player is not listed.
    const bool hasHelpRows = userIndex == LeaderBoardObject::kNotListed;
    _recyclableScrollRect->SetBottomPadding(hasHelpRows ? 0 : userPrefabBg->Size().y);
    _recyclableScrollRect->ReloadData();
    // List rows take their place from their index, but this copy takes it from the standing among
    // all players: a userPlace of 411 shows as 412.
    currentUserPrefab->ConfigureCell(list.playerStats, userPlace);

    bottomScroll->node.SetPosition(kJumpAbovePinnedRow);
    topScroll->Vanish();
    bottomScroll->Vanish();
    StartTask(Utilities::WaitFrameFunction([this] { ShowCells(); }));
}

void LeaderBoardScroll::SetCell(Node& cell, int index)
{
    cell.Get<LeaderBoardCell>()->ConfigureCell(_contactList.at(static_cast<std::size_t>(index)), index);
}

void LeaderBoardScroll::ShowCells()
{
    SetCellsActive(true);
    podium->SetActive(GetItemCount() <= rowsAbovePodium);
    // One more frame passes before OnScroll measures, so that it works on rows that are already
    // active.
    StartTask(Utilities::WaitFrameFunction([this] {
        userPrefabBg->Show();
        OnScroll();
    }));
}

void LeaderBoardScroll::HideCells()
{
    // Cancels a reveal that was put off to a later frame, which would otherwise bring the cells
    // back.
    StopAllTasks();
    SetCellsActive(false);
    podium->Hide();
    userPrefabBg->Hide();
}

void LeaderBoardScroll::SetCellsActive(bool active)
{
    isHidding = !active;
    _recyclableScrollRect->Content().SetActive(active);
    topScroll->node.SetActive(active);
    bottomScroll->node.SetActive(active);
}

void LeaderBoardScroll::OnScroll()
{
    const std::vector<Node*> rows = _recyclableScrollRect->Cells();
    // While the cells are hidden, a scroll event must not bring the pinned row back. A player who
    // is not listed has no row to compare with, so the copy stays as ShowCells left it.
    if (isHidding || userIndex == LeaderBoardObject::kNotListed || rows.empty())
        return;
    // Measured from the top row in view, because a jump can pass the player's row without ever giving it a view.
    const auto rowsDown = static_cast<float>(userIndex - rows.front()->Get<LeaderBoardCell>()->userIndex);
    // Y grows upwards. With row 40 on top at y 900, rows 100 high and the player at index 43, the
    // own row is at 600. A copy at 150 lies below that, so it is unpinned.
    const float ownRowY = rows.front()->CanvasPosition().y - rowsDown * _recyclableScrollRect->RowHeight();
    const bool hasRisenPastItsCopy = currentUserPrefab->node.CanvasPosition().y < ownRowY;
    // The position runs from 1 at the top to 0 at the bottom. Below 0 the list is pulled past its
    // end, and the copy goes away there too.
    Pin(!hasRisenPastItsCopy && _recyclableScrollRect->NormalizedPosition() >= 0);
}

void LeaderBoardScroll::Pin(bool isPinned)
{
    userPrefabBg->SetActive(isPinned);
    bottomScroll->node.SetPosition(isPinned ? kJumpAbovePinnedRow : kJumpInTheCorner);
}

void LeaderBoardScroll::OnBeingDrag()
{
    topScroll->Appear();
    bottomScroll->Appear();
}

void LeaderBoardScroll::OnEndDrag()
{
    topScroll->FadeAway();
    bottomScroll->FadeAway();
}

void LeaderBoardScroll::Top()
{
    // The position is set before the velocity, so the throw starts from the end of the list and
    // not from where the player was.
    _recyclableScrollRect->SetNormalizedPosition(kNearlyTop);
    _recyclableScrollRect->SetVelocity(-kJumpSpeed);
}

void LeaderBoardScroll::Bottom()
{
    _recyclableScrollRect->SetNormalizedPosition(kNearlyBottom);
    _recyclableScrollRect->SetVelocity(kJumpSpeed);
}

} // namespace pennaro
