/*
 * Posts the player's score for each period until all are accepted, and only then fetches and shows
 * the chosen list. A pass starts in UpdateAllLeaderBoards, gathers its outcomes in CountAnswer and
 * ends in CurrentLeaderBoardClick, in another pass or in the offline notice. Clicks on the tabs go
 * through CurrentLeaderBoardClick too, which goes back to posting if a score is still open.
 * Fetched lists are kept until the screen is hidden.
 */
#include "meta/leaderboard/leader_board_screen.h"

#include "data/fire_store_data.h"
#include "data/game_data.h"
#include "meta/leaderboard/pop_up_user_name.h"
#include "meta/leaderboard/quillmere_api.h"
#include "meta/leaderboard/server_answers.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {
namespace {

// The rows come from the answer, but the pinned row is built from the game's own data, so it is
// there even when the player is not among the rows. It always gets the VIP look.
LeaderBoardObject ListFrom(const Json& answer, LeaderBoardTypeEnum type)
{
    LeaderBoardObject list =
        ServerAnswers::ReadList(answer, QuillmereApi::GetPlayerId(), FireStoreData::Instance().leaderboardGoldNames);
    list.playerStats = {.stars = Utilities::GetLeaderBoardMostStars(type),
                        .userName = GameData::Instance().userName,
                        .countryCode = GameData::Instance().countryCode,
                        .isVIP = true,
                        .isUser = true};
    return list;
}

} // namespace

LeaderBoardScreen::LeaderBoardScreen(Binding& binding) : Component(binding)
{
    Instance = *this;
    for (const auto* button : {"global", "local", "week", "month", "allTime", "tryAgain"})
        OnClick(button, MainMenuController::SoundClick);
    OnClick("global", &LeaderBoardScreen::GlobalClick);
    OnClick("local", &LeaderBoardScreen::LocalClick);
    OnClick("week", &LeaderBoardScreen::WeekClick);
    OnClick("month", &LeaderBoardScreen::MonthClick);
    OnClick("allTime", &LeaderBoardScreen::AllTimeClick);
    OnClick("tryAgain", &LeaderBoardScreen::TryAgainGetData);
}

void LeaderBoardScreen::OnShown()
{
    // Nothing is posted before the player has entered. The pop-up's OKButton sets this flag and
    // then hides and shows the screen, and that second showing gets past the test.
    if (!GameData::Instance().isEnterLeaderBoard) {
        PopUpManager::Instance->OpenUserNamePopUp()->Get<PopUpUserName>()->isFirstEnterLeaderboard = true;
        return;
    }

    leaderBoardScroll->HideCells();
    isWeekUpdate = isMonthUpdate = isAllTimeUpdate = false;
    UpdateAllLeaderBoards();
}

void LeaderBoardScreen::OnHidden()
{
    // Cuts off answers still on their way, which would otherwise fill the lists cleared below. The
    // next showing fetches afresh.
    latestCall.reset();
    leaderBoardsLists = {};
}

void LeaderBoardScreen::ChooseScope(const Image& chosen)
{
    // The tabs must be dressed before CurrentLeaderBoardClick, which reads the choice back from
    // their sprites.
    for (const auto& tab : {globalButton, localButton})
        DressTab(*tab, chosen, BigOn, BigOff);
    CurrentLeaderBoardClick();
}

void LeaderBoardScreen::ChoosePeriod(const Image& chosen)
{
    for (const auto& tab : {weekButton, monthButton, allTimeButton})
        DressTab(*tab, chosen, smallOn, smallOff);
    CurrentLeaderBoardClick();
}

void LeaderBoardScreen::DressTab(Image& tab, const Image& chosen, const SpriteRef& on, const SpriteRef& off) const
{
    tab.SetSprite(&tab == &chosen ? on : off);
    tab.node.Find("label")->Get<Text>()->SetMaterial(&tab == &chosen ? orangeText : grayText);
}

// The sprites are the only record of the chosen period. All time is the fallback when neither week
// nor month wears smallOn.
LeaderBoardTypeEnum LeaderBoardScreen::ChosenPeriod() const
{
    if (weekButton->CurrentSprite() == smallOn)
        return LeaderBoardTypeEnum::week;
    return monthButton->CurrentSprite() == smallOn ? LeaderBoardTypeEnum::month : LeaderBoardTypeEnum::allTime;
}

void LeaderBoardScreen::UpdateAllLeaderBoards()
{
    noInternetObject->Hide();
    BeginWaiting();
    answersInPass = 0;
    hasCallError = false;

    for (const LeaderBoardTypeEnum type : kLeaderBoardPeriods) {
        // An accepted period is counted at once and not posted again. With one of three accepted,
        // the loop counts one and the callbacks bring the other two. With all accepted, as after a
        // failed fetch, the pass ends inside this loop and goes straight on to the list.
        if (IsAccepted(type))
            CountAnswer(type, PostOutcome::accepted);
        else
            PostScore(type, WhileAlive(*latestCall, [this, type](PostOutcome outcome) { CountAnswer(type, outcome); }));
    }
}

void LeaderBoardScreen::CountAnswer(LeaderBoardTypeEnum type, PostOutcome outcome)
{
    // Only ever turns the flag on, so an acceptance is not lost to a later outcome.
    IsAccepted(type) |= outcome == PostOutcome::accepted;
    hasCallError |= outcome == PostOutcome::failed;
    // Nothing is decided until every period has been counted. If none failed but a score is still
    // open, another pass posts just the open ones.
    if (++answersInPass != kLeaderBoardPeriods.size())
        return;

    if (AreAllAccepted())
        CurrentLeaderBoardClick();
    else if (!hasCallError)
        UpdateAllLeaderBoards();
    else
        ShowNoInternet();
}

bool& LeaderBoardScreen::IsAccepted(LeaderBoardTypeEnum type)
{
    if (type == LeaderBoardTypeEnum::allTime)
        return isAllTimeUpdate;
    return type == LeaderBoardTypeEnum::week ? isWeekUpdate : isMonthUpdate;
}

void LeaderBoardScreen::CurrentLeaderBoardClick()
{
    if (!AreAllAccepted())
        return UpdateAllLeaderBoards();

    noInternetObject->Hide();
    leaderBoardScroll->HideCells();

    const LeaderBoardTypeEnum type = ChosenPeriod();
    const bool isGlobal = globalButton->CurrentSprite() == BigOn;
    LeaderBoardObject& list = ListOf(type, isGlobal);
    // No rows means not fetched yet, so a list that came back empty is asked for again at the next
    // choice.
    if (list.LeaderBoard.empty())
        return GetLeaderBoardCall(type, list, isGlobal);

    leaderBoardScroll->InitData(list);
    imageBlock->Hide();
}

LeaderBoardObject& LeaderBoardScreen::ListOf(LeaderBoardTypeEnum type, bool isGlobal)
{
    if (type == LeaderBoardTypeEnum::week)
        return leaderBoardsLists[isGlobal ? leaderBoardUsersGlobalWeek : leaderBoardUsersLocalWeek];
    if (type == LeaderBoardTypeEnum::month)
        return leaderBoardsLists[isGlobal ? leaderBoardUsersGlobalMonth : leaderBoardUsersLocalMonth];
    return leaderBoardsLists[isGlobal ? leaderBoardUsersGlobalAllTime : leaderBoardUsersLocalAllTime];
}

void LeaderBoardScreen::GetLeaderBoardCall(LeaderBoardTypeEnum type, LeaderBoardObject& list, bool isGlobal)
{
    BeginWaiting();
    // The reference outlives the wait because the list is an element of a member array, which
    // OnHidden clears in place.
    const auto onFinish = WhileAlive(*latestCall, [this, type, &list](const Json& answer, bool error) {
        if (error)
            return ShowNoInternet();
        list = ListFrom(answer, type);
        leaderBoardScroll->InitData(list);
        imageBlock->Hide();
    });

    if (isGlobal)
        QuillmereApi::instance->GetGlobalLeaderboard(static_cast<int>(type), onFinish);
    else
        QuillmereApi::instance->GetLocalLeaderboard(static_cast<int>(type), onFinish);
}

void LeaderBoardScreen::BeginWaiting()
{
    // Replacing the object silences callbacks tied to the one before, so this must come before the
    // WhileAlive calls of the new pass or fetch.
    latestCall.emplace();
    imageBlock->Show();
}

void LeaderBoardScreen::ShowNoInternet() const
{
    leaderBoardScroll->HideCells();
    noInternetObject->Show();
    imageBlock->Hide();
}

} // namespace pennaro
