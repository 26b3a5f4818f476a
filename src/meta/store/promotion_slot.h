#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/store/collapsible.h"
#include "meta/store/promoted_games.h"
#include "meta/store/store_row.h"

namespace pennaro {

/// A row that offers one promoted game: for download, or its coins once it is installed.
class PromotionSlot : public StoreRow {
public:
    explicit PromotionSlot(Binding& binding);

    void Fill(const PromotedGame& game);
    void EmptyIfInstalled();

    bool IsEmpty() const { return !currentGame; }
    bool Shows(const PromotedGame& game) const { return currentGame && currentGame->id == game.id; }
    /// Of a slot that is filled.
    int Order() const { return currentGame.value().order; }

    /// The game's coins have been paid and the slot is empty.
    Signal<> collected;
    const Handle<Collapsible> row = Sibling<Collapsible>();

private:
    void ShowIcon(const PromotedGame& game);
    void Click();
    void ClickDownload() const;
    void ClickCollect();

    Handle<Image> gameIcon = Widget<Image>("gameIcon");
    Handle<Node> gameIconLoader = Widget("gameIconLoader");
    Handle<Text> gameName = Widget<Text>("gameName");
    Handle<Text> gameCoins = Widget<Text>("gameCoins");
    Handle<Text> buttonText = Widget<Text>("button/label");
    SpriteRef greenButton = Value<SpriteRef>("greenButton");
    SpriteRef redButton = Value<SpriteRef>("redButton");

    std::optional<PromotedGame> currentGame;
    bool isInstalled = false;
    /// The file that the icon shows, if any.
    std::string iconName;
};

} // namespace pennaro
