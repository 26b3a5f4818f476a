/*
 * Fills one row view from a player's stats and an index. ConfigureCell drives it all: the index
 * decides between medal and number, and the stats decide the name, the shine, the marks of the
 * player's own row and the flag. Sprites and materials come from LeaderBoardScreen::Instance, so
 * the screen must exist first. The shine and the flag load run on as tasks, and each is stopped
 * before it is started anew.
 */
#include "meta/leaderboard/leader_board_cell.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/text/display_order.h"
#include "meta/leaderboard/leader_board_screen.h"
#include "meta/leaderboard/pop_up_user_name.h"
#include "meta/leaderboard/user_name_rules.h"
#include "shell/dialogs/pop_up_manager.h"
#include "shell/game_helper.h"
#include "shell/menu/main_menu_controller.h"

namespace pennaro {
namespace {

// Counted from 0: index 19998 shows as place 19999, and index 19999 is the first to show "---".
constexpr int kFirstUnrankedIndex = 19999;
constexpr Vec2 kNameBox{445, 90};
/// Leaves room for the edit mark.
constexpr Vec2 kOwnNameBox{375, 90};
constexpr float kShineSeconds = 2.5f;

// Grows by 25 for each character up to twelve: a name of 4 gives 275, and one of 12 or more gives
// 475.
float ShineDistance(std::string_view name)
{
    constexpr std::size_t kLongName = 12;
    return 25 * static_cast<float>(std::min(ToCharacters(name).size(), kLongName)) + 175;
}

// Indices 0 to 2 have a medal. Others, negative ones included, give null, which tells ShowPlace to
// show the number instead.
SpriteRef MedalFor(int index)
{
    const LeaderBoardScreen& screen = *LeaderBoardScreen::Instance;
    const std::array medals{screen.medalOne, screen.medalTwo, screen.medalThree};
    return index >= 0 && index < std::ssize(medals) ? medals[static_cast<std::size_t>(index)] : nullptr;
}

void OfferRename()
{
    MainMenuController::SoundClick();
    PopUpManager::Instance->OpenUserNamePopUp()->Get<PopUpUserName>()->canClosePopUp = true;
}

} // namespace

LeaderBoardCell::LeaderBoardCell(Binding& binding) : Component(binding)
{
    // Connected in every row, but MarkOwnership enables the button only in the player's own.
    Bg->clicked.Connect(*this, OfferRename);
}

void LeaderBoardCell::ConfigureCell(const LeaderBoardPlayerStats& stats, int index)
{
    Bg->node.SetActive(!stats.isHelpCell);
    userIndex = index;
    ShowPlace();
    ShowName(stats);
    starsText->SetText(std::to_string(stats.stars));
    MarkOwnership(stats);
    ShowFlag(stats.countryCode);
}

void LeaderBoardCell::ShowPlace()
{
    const bool isRanked = userIndex >= 0 && userIndex < kFirstUnrankedIndex;
    placeText->SetText(isRanked ? std::to_string(userIndex + 1) : "---");

    // A medal bears its own number.
    const SpriteRef sprite = MedalFor(userIndex);
    medal->SetSprite(sprite);
    medal->node.SetActive(sprite != nullptr);
    placeText->node.SetActive(sprite == nullptr);
}

void LeaderBoardCell::ShowName(const LeaderBoardPlayerStats& stats)
{
    const DisplayOrder name = ToDisplayOrder(UserNameRules::Presentable(stats.userName));
    userName->SetText(ToUtf8(name.characters));
    userName->SetRightToLeft(name.rightToLeft);

    const LeaderBoardScreen& screen = *LeaderBoardScreen::Instance;
    userName->SetMaterial(stats.isVIP ? screen.vipName : screen.regularName);
    shine->SetActive(stats.isVIP);
    RestartShine();
}

// The old loop goes first, since its distance was measured for an earlier name. ShowName must have
// set the text and switched the shine on or off before it calls this.
void LeaderBoardCell::RestartShine()
{
    shining.Stop();
    if (!shine->IsActive())
        return;

    const Vec2 end{ShineDistance(userName->Content()), 0};
    shining =
        StartTask(Loop(kShineSeconds, Easing::outSine, [this, end](float progress) { MoveShine(end * progress); }));
}

void LeaderBoardCell::MarkOwnership(const LeaderBoardPlayerStats& stats)
{
    userStrip->SetActive(stats.isUser);
    editorIcon->SetActive(stats.isUser);
    Bg->SetEnabled(stats.isUser);
    nameBox->SetSize(stats.isUser ? kOwnNameBox : kNameBox);
}

void LeaderBoardCell::ShowFlag(const std::string& countryCode)
{
    // The flag of the row that this view showed before may still be on its way.
    flagLoad.Stop();
    country->node.Hide();
    if (!countryCode.empty())
        flagLoad = GameHelper::instance->StartTask(GameHelper::instance->GetCountryFlag(countryCode, country));
}

} // namespace pennaro
