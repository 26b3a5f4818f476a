#pragma once

#include "meta/store/promotion_slot.h"

namespace pennaro {

struct OurGamesObject;

/// The store's section for the studio's other games: a title, and two slots for the first games that have not paid yet.
class CrossPromotion : public Component {
public:
    explicit CrossPromotion(Binding& binding);

    /// Once, when the store is first shown.
    void InitGames();
    /// Brings a game that has been installed back with its collect button, and fills the empty slots.
    void CheckNeedUpdateGames();

private:
    void ShowGames();
    void FillEmptySlots();
    const PromotedGame* UnpaidGame(const OurGamesObject& record) const;
    void Collapse(const PromotionSlot& slot);
    void ActiveCheck() const;
    bool AreBothEmpty() const { return ourGame1->IsEmpty() && ourGame2->IsEmpty(); }

    Handle<Collapsible> ourGamesTitle = Widget<Collapsible>("ourGamesTitle");
    Handle<PromotionSlot> ourGame1 = Widget<PromotionSlot>("ourGame1");
    Handle<PromotionSlot> ourGame2 = Widget<PromotionSlot>("ourGame2");
    std::vector<PromotedGame> games;
    bool isGamesInit = false;
};

} // namespace pennaro
