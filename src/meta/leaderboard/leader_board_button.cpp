/*
 * Dresses the card from one flag, which picks the plate, the text material and the title together.
 */
#include "meta/leaderboard/leader_board_button.h"

#include "data/game_data.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"

namespace pennaro {

// Runs at each showing, so a flag set in the meantime takes effect then.
void LeaderBoardButton::LeaderBoardButtonInit()
{
    using namespace Languagecontroller;
    const bool hasEntered = GameData::Instance().isEnterLeaderBoard;
    plate->SetSprite(hasEntered ? leaderBoard : enter);
    label->SetMaterial(hasEntered ? orangeText : greenText);
    Localize(*label, hasEntered ? leaderboard_title : champions_quiz_unlock_enter);
}

} // namespace pennaro
