#pragma once

#include "engine/widgets/recycling_list.h"
#include "meta/leaderboard/jump_button.h"
#include "meta/leaderboard/leader_board_cell.h"

namespace pennaro {

/// Shows one list: its rows, a pinned copy of the player's own until the real one is scrolled to, and the jump buttons.
class LeaderBoardScroll : public Component, public ListDataSource {
public:
    explicit LeaderBoardScroll(Binding& binding);

    void InitData(const LeaderBoardObject& list);
    void HideCells();

    int GetItemCount() override { return static_cast<int>(_contactList.size()); }
    void SetCell(Node& cell, int index) override;

protected:
    void OnFirstShown() override;

private:
    void ShowCells();
    void SetCellsActive(bool active);
    void OnScroll();
    void Pin(bool isPinned);
    void OnBeingDrag();
    void OnEndDrag();
    void Top();
    void Bottom();

    Handle<RecyclingList> _recyclableScrollRect = Widget<RecyclingList>("list");
    Handle<Node> userPrefabBg = Widget("pinned");
    Handle<LeaderBoardCell> currentUserPrefab = Widget<LeaderBoardCell>("pinned/ownRow");
    Handle<JumpButton> topScroll = Widget<JumpButton>("toTop");
    Handle<JumpButton> bottomScroll = Widget<JumpButton>("toBottom");
    /// Fills the room under a list of at most `rowsAbovePodium` rows.
    Handle<Node> podium = Widget("podium");
    int rowsAbovePodium = Value<int>("rowsAbovePodium");

    std::vector<LeaderBoardPlayerStats> _contactList;
    int userPlace = 0;
    int userIndex = LeaderBoardObject::kNotListed;
    bool isHidding = false;
};

} // namespace pennaro
