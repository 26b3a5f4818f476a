/*
 * Declares the leaderboard screen and the state that its posting and fetching share. The three
 * update flags say which scores the server has accepted, and no list is fetched until all are set.
 * The tabs' sprites hold the player's choice, from which ListOf finds the slot to show or fill.
 * Rows and the name pop-up reach the screen through its static handle.
 */
#pragma once

#include "meta/leaderboard/leader_board_scroll.h"
#include "meta/leaderboard/score_sync.h"

#include <optional>

namespace pennaro {

/// Has the server accept the player's three scores, and then shows the list that its two rows of tabs choose. Each list
/// is fetched once in a showing.
class LeaderBoardScreen : public Component {
public:
    explicit LeaderBoardScreen(Binding& binding);

    // Set by the constructor. Rows take their medals and name materials through it, so none may be
    // configured earlier.
    static inline Handle<LeaderBoardScreen> Instance;

    // For the rows.
    const SpriteRef medalOne = Value<SpriteRef>("medalOne");
    const SpriteRef medalTwo = Value<SpriteRef>("medalTwo");
    const SpriteRef medalThree = Value<SpriteRef>("medalThree");
    const Material regularName = Value<Material>("regularName");
    const Material vipName = Value<Material>("vipName");

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    // Slots in leaderBoardsLists, one for each pairing of scope and period. kListCount must stay
    // last, since it sizes the array: slots 0 to 5 make it 6.
    enum LeaderBoardListIndex {
        leaderBoardUsersGlobalWeek,
        leaderBoardUsersGlobalMonth,
        leaderBoardUsersGlobalAllTime,
        leaderBoardUsersLocalWeek,
        leaderBoardUsersLocalMonth,
        leaderBoardUsersLocalAllTime,
        kListCount,
    };

    void GlobalClick() { ChooseScope(*globalButton); }
    void LocalClick() { ChooseScope(*localButton); }
    void WeekClick() { ChoosePeriod(*weekButton); }
    void MonthClick() { ChoosePeriod(*monthButton); }
    void AllTimeClick() { ChoosePeriod(*allTimeButton); }
    void TryAgainGetData() { UpdateAllLeaderBoards(); }

    void ChooseScope(const Image& chosen);
    void ChoosePeriod(const Image& chosen);
    void DressTab(Image& tab, const Image& chosen, const SpriteRef& on, const SpriteRef& off) const;
    LeaderBoardTypeEnum ChosenPeriod() const;

    void UpdateAllLeaderBoards();
    void CountAnswer(LeaderBoardTypeEnum type, PostOutcome outcome);
    // Gives a reference, so that CountAnswer can set the flag through it.
    bool& IsAccepted(LeaderBoardTypeEnum type);
    bool AreAllAccepted() const { return isWeekUpdate && isMonthUpdate && isAllTimeUpdate; }

    void CurrentLeaderBoardClick();
    LeaderBoardObject& ListOf(LeaderBoardTypeEnum type, bool isGlobal);
    void GetLeaderBoardCall(LeaderBoardTypeEnum type, LeaderBoardObject& list, bool isGlobal);

    void BeginWaiting();
    void ShowNoInternet() const;

    Handle<Image> globalButton = Widget<Image>("global");
    Handle<Image> localButton = Widget<Image>("local");
    Handle<Image> weekButton = Widget<Image>("week");
    Handle<Image> monthButton = Widget<Image>("month");
    Handle<Image> allTimeButton = Widget<Image>("allTime");
    SpriteRef BigOn = Value<SpriteRef>("BigOn");
    SpriteRef BigOff = Value<SpriteRef>("BigOff");
    SpriteRef smallOn = Value<SpriteRef>("smallOn");
    SpriteRef smallOff = Value<SpriteRef>("smallOff");
    Material orangeText = Value<Material>("orangeText");
    Material grayText = Value<Material>("grayText");
    Handle<Node> imageBlock = Widget("waiting");
    Handle<Node> noInternetObject = Widget("offline");
    Handle<LeaderBoardScroll> leaderBoardScroll = Widget<LeaderBoardScroll>("board");

    // Declared before latestCall and so destroyed after it, because a fetch callback holds a
    // reference to one of these lists.
    std::array<LeaderBoardObject, kListCount> leaderBoardsLists;
    /// Owns the callbacks of the latest pass or fetch, so that answers to an earlier one, or to an earlier showing,
    /// leave the screen alone.
    std::optional<Object> latestCall;
    // Counts periods accepted earlier as well as fresh outcomes. Each pass starts it at 0.
    std::size_t answersInPass = 0;
    bool hasCallError = false;
    // These three last from pass to pass and are cleared in OnShown, so a repeated pass posts only
    // what is still open.
    bool isWeekUpdate = false;
    bool isMonthUpdate = false;
    bool isAllTimeUpdate = false;
};

} // namespace pennaro
