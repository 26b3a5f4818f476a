/*
 * Shows a piece's reward, both on the wheel and in the header, through the same ShowReward.
 */
#include "meta/wheel/piece_object.h"

#include "data/number_text.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"

namespace pennaro {

void PieceFeatures::ShowReward(Image& icon, Text& amount) const
{
    icon.SetSprite(rewardIcon);
    if (rewardCategory == RewardEnum::life) {
        Languagecontroller::Localize(amount, Languagecontroller::luckyspin_refill_hearts);
        return;
    }
    // The header's text is reused from piece to piece, so the direction set for a localised refill
    // text must be undone.
    amount.SetRightToLeft(false);
    amount.SetText(Utilities::ConvertToShortFormatNum(originalReward));
}

void PieceObject::SetValues(const PieceFeatures& piece)
{
    features = piece;
    backgroundImage->SetSprite(piece.backgroundSprite);
    piece.ShowReward(*rewardIcon, *rewardAmount);
}

} // namespace pennaro
