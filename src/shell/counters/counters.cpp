/*
 * Shows totals in short form; the exact amount is kept in shownAmount, since the text may drop
 * digits.
 */
#include "shell/counters/counters.h"

#include "data/content_queries.h"
#include "data/game_data.h"
#include "data/number_text.h"
#include "engine/animation/animator.h"

namespace pennaro {

void Counter::ShowAmount(std::int64_t amount)
{
    shownAmount = amount;
    text->SetText(Utilities::ConvertToShortFormatNum(amount));
}

void Counter::CountUp(std::int64_t num)
{
    // Builds on the shown amount, not the stored total, so the arriving shares add up one by one.
    ShowAmount(shownAmount + num);
    if (auto* animator = node.Get<Animator>())
        animator->SetTrigger("bump");
}

void CoinController::UpdateCoins()
{
    ShowAmount(GameData::Instance().coins);
}

void StarController::UpdateStars()
{
    ShowAmount(Utilities::GetCurrentDataBase()->stars);
}

} // namespace pennaro
