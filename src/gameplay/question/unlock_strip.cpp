/*
 * Turns a locked level's star price and the player's stars into a prompt, or hides it.
 */
#include "gameplay/question/unlock_strip.h"

#include "data/content_queries.h"
#include "gameplay/levels/level_summary.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"

namespace pennaro {

void UnlockStrip::ShowFor(const LevelProgress* lockedLevel) const
{
    // A price of 50 with 42 stars leaves 8; no level counts as 0 and hides the strip.
    const int missing = lockedLevel ? lockedLevel->starAmount - Utilities::GetCurrentDataBase()->stars : 0;
    node.SetActive(missing > 0);
    if (missing <= 0)
        return;
    starAmountToOpen->SetText(std::to_string(missing));
    Languagecontroller::LocalizeWithSuffix(*textAmountToOpen, Languagecontroller::next_level_prompt,
                                           " " + Languagecontroller::ContentText(LevelTitles(*lockedLevel)));
    // Puts the sentence first for right-to-left languages, otherwise last.
    textAmountToOpen->node.SetSiblingIndex(Languagecontroller::IsRightToLeftLanguage() ? 0 : node.ChildCount());
}

} // namespace pennaro
